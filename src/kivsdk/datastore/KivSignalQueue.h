#pragma once

#include "base/Owner.h"
#include "base/Scope.h"
#include "base/Signal.h"

#include <optional>

namespace ombrix {

class AnyModelSignal;
class KivModel;
struct ModelKind;

/// Holds back the signals of an answer that is being applied, so that listeners see each change once and see it whole.
/// A queued signal must belong to its record or to a singleton.
class KivSignalQueue : public Singleton<KivSignalQueue> {
public:
    using Kinds = std::vector<const ModelKind*>;

    KivSignalQueue();

    /// Each of these returns true, and changes nothing, when the pair is queued already.
    template<class Model>
    bool queueSignalWithValue(Signal<Ref<Model>>& signal, const std::type_identity_t<Ref<Model>>& value)
    {
        return queue({ &signal, nullptr, [&signal, value] { signal.dispatch(value); } }, value);
    }

    bool queueSignalWithValue(AnyModelSignal& signal, const Ref<KivModel>& value);
    bool queueSignalWithValue(Signal<>& signal);

    bool signalIsQueued(const SignalBase& signal, const Ref<KivModel>& value = nullptr) const;

    /// Dispatches record by record, each one's signals in the order queued. What the listeners queue follows in the
    /// same release.
    void releaseSignalDispatchQueue();

    void purgeSignalDispatchQueue();

    /// Surround each batch that concerns a record, with the kinds concerned.
    Signal<Kinds> preQueue;
    Signal<Kinds> postQueue;

private:
    struct Queued {
        const SignalBase* signal;
        /// Carries the record of its entry, which needs no function of its own: a start-up queues tens of
        /// thousands. Any other signal is dispatched through `dispatch`.
        AnyModelSignal* modelSignal;
        std::function<void()> dispatch;
    };

    struct ValueSignals {
        Ref<KivModel> value;
        std::vector<Queued> signals;
    };

    struct Batch {
        std::vector<ValueSignals> signalsByValue;
        /// Those of no record. A record knows its own place, which saves a look-up for each of the thousands that a
        /// start-up queues.
        std::optional<std::size_t> placeOfNothing;
        Kinds kinds;
    };

    /// Nothing when the value has no signals in the batch.
    std::optional<std::size_t> placeOf(const KivModel* value) const;

    bool queue(Queued queued, const Ref<KivModel>& value);

    Batch _batch;
};

}

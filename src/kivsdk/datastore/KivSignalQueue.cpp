#include "kivsdk/datastore/KivSignalQueue.h"

#include "base/Lists.h"
#include "kivsdk/core/KivModelBase.h"
#include "kivsdk/core/ModelKind.h"

namespace ombrix {

namespace {

/// Listeners that keep answering each other cannot hang a release: the rest waits for the next one.
constexpr int MAX_BATCHES_PER_RELEASE = 16;

}

KivSignalQueue::KivSignalQueue()
    : Singleton("KivSignalQueue is a singleton")
{
}

bool KivSignalQueue::queueSignalWithValue(AnyModelSignal& signal, const Ref<KivModel>& value)
{
    return queue({ &signal.base(), &signal, {} }, value);
}

bool KivSignalQueue::queueSignalWithValue(Signal<>& signal)
{
    return queue({ &signal, nullptr, [&signal] { signal.dispatch(); } }, nullptr);
}

bool KivSignalQueue::signalIsQueued(const SignalBase& signal, const Ref<KivModel>& value) const
{
    const auto place = placeOf(value.get());
    return place && std::ranges::count(_batch.signalsByValue[*place].signals, &signal, &Queued::signal) > 0;
}

void KivSignalQueue::releaseSignalDispatchQueue()
{
    for (int round = 0; round < MAX_BATCHES_PER_RELEASE && !_batch.signalsByValue.empty(); ++round) {
        const auto batch = std::exchange(_batch, {});
        if (!batch.kinds.empty())
            preQueue.dispatch(batch.kinds);
        for (const auto& [value, signals] : batch.signalsByValue) {
            for (const auto& queued : signals) {
                if (queued.modelSignal)
                    queued.modelSignal->dispatchModel(value);
                else
                    queued.dispatch();
            }
        }
        if (!batch.kinds.empty())
            postQueue.dispatch(batch.kinds);
    }
}

void KivSignalQueue::purgeSignalDispatchQueue()
{
    std::exchange(_batch, {});
}

std::optional<std::size_t> KivSignalQueue::placeOf(const KivModel* value) const
{
    const auto place = value ? std::make_optional(value->_placeInSignalQueue) : _batch.placeOfNothing;
    const bool isThere
        = place && *place < _batch.signalsByValue.size() && _batch.signalsByValue[*place].value.get() == value;
    return isThere ? place : std::nullopt;
}

bool KivSignalQueue::queue(Queued queued, const Ref<KivModel>& value)
{
    auto place = placeOf(value.get());
    if (!place) {
        place = _batch.signalsByValue.size();
        if (value) {
            value->_placeInSignalQueue = *place;
            appendUnique(_batch.kinds, &value->kind());
        } else
            _batch.placeOfNothing = place;
        // A record added by the store has three signals.
        _batch.signalsByValue.push_back({ value, {} });
        _batch.signalsByValue.back().signals.reserve(3);
    }
    auto& signals = _batch.signalsByValue[*place].signals;
    if (std::ranges::count(signals, queued.signal, &Queued::signal) > 0)
        return true;
    signals.push_back(std::move(queued));
    return false;
}

}

#include "kivsdk/datastore/KivSignalQueue.h"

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
    return queue(&dynamic_cast<SignalBase&>(signal), value, [&signal, value] { signal.dispatchModel(value); });
}

bool KivSignalQueue::queueSignalWithValue(Signal<>& signal)
{
    return queue(&signal, nullptr, [&signal] { signal.dispatch(); });
}

bool KivSignalQueue::signalIsQueued(const SignalBase& signal, const Ref<KivModel>& value) const
{
    const auto place = _batch.placeOfValue.find(value.get());
    return place != _batch.placeOfValue.end()
        && std::ranges::count(_batch.signalsByValue[place->second], &signal, &Queued::signal) > 0;
}

void KivSignalQueue::releaseSignalDispatchQueue()
{
    for (int round = 0; round < MAX_BATCHES_PER_RELEASE && !_batch.signalsByValue.empty(); ++round) {
        const auto batch = std::exchange(_batch, {});
        if (!batch.kinds.empty())
            preQueue.dispatch(batch.kinds);
        for (const auto& signals : batch.signalsByValue) {
            for (const auto& queued : signals)
                queued.dispatch();
        }
        if (!batch.kinds.empty())
            postQueue.dispatch(batch.kinds);
    }
}

void KivSignalQueue::purgeSignalDispatchQueue()
{
    std::exchange(_batch, {});
}

bool KivSignalQueue::queue(const SignalBase* signal, const Ref<KivModel>& value, std::function<void()> dispatch)
{
    if (signalIsQueued(*signal, value))
        return true;

    const auto [place, isNewValue] = _batch.placeOfValue.emplace(value.get(), _batch.signalsByValue.size());
    if (isNewValue) {
        _batch.signalsByValue.emplace_back();
        if (value)
            appendUnique(_batch.kinds, &value->kind());
    }
    _batch.signalsByValue[place->second].push_back({ signal, std::move(dispatch) });
    return false;
}

}

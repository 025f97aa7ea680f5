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
    return queue({ &signal.base(), &signal, {} }, value);
}

bool KivSignalQueue::queueSignalWithValue(Signal<>& signal)
{
    return queue({ &signal, nullptr, [&signal] { signal.dispatch(); } }, nullptr);
}

bool KivSignalQueue::signalIsQueued(const SignalBase& signal, const Ref<KivModel>& value) const
{
    const auto place = _batch.placeOfValue.find(value.get());
    return place != _batch.placeOfValue.end()
        && std::ranges::count(_batch.signalsByValue[place->second].signals, &signal, &Queued::signal) > 0;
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

bool KivSignalQueue::queue(Queued queued, const Ref<KivModel>& value)
{
    const auto [place, isNewValue] = _batch.placeOfValue.emplace(value.get(), _batch.signalsByValue.size());
    if (isNewValue) {
        // A record added by the store has three signals.
        _batch.signalsByValue.push_back({ value, {} });
        _batch.signalsByValue.back().signals.reserve(3);
        if (value)
            appendUnique(_batch.kinds, &value->kind());
    }
    auto& signals = _batch.signalsByValue[place->second].signals;
    if (std::ranges::count(signals, queued.signal, &Queued::signal) > 0)
        return true;
    signals.push_back(std::move(queued));
    return false;
}

}

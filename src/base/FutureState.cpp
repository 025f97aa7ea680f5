/*
 * Keeps callbacks while a future is pending. Completion, the loss of the last completer token and
 * dropAllCallbacks() all end in takeCallbacks(), which keeps the list and the per-thread set in
 * step.
 */
#include "base/FutureState.h"

#include <unordered_set>

namespace ombrix::detail {

namespace {

std::unordered_set<FutureCore*>& futuresWithCallbacks()
{
    thread_local std::unordered_set<FutureCore*> futures;
    return futures;
}

}

Ref<void> FutureCore::makeCompleterToken(const Ref<FutureCore>& core)
{
    if (auto token = core->completerToken.lock())
        return token;
    // The token owns nothing: its deleter only drops the callbacks, and the weak reference avoids
    // keeping the core alive.
    Ref<void> token(core.get(), [weak = WeakRef<FutureCore>(core)](void*) {
        if (const auto abandoned = weak.lock())
            abandoned->takeCallbacks();
    });
    core->completerToken = token;
    return token;
}

bool FutureCore::dropAllCallbacks()
{
    auto& futures = futuresWithCallbacks();
    const bool hadAny = !futures.empty();
    // Starts from the beginning each time, since dropping callbacks can release other tokens,
    // whose deleters erase from this set.
    while (!futures.empty())
        (*futures.begin())->takeCallbacks();
    return hadAny;
}

void FutureCore::addCallback(On when, Callback callback)
{
    if (_outcome) {
        if (when == On::Result || when == *_outcome)
            callback();
    } else if (!completerToken.expired()) {
        _callbacks.emplace_back(when, std::move(callback));
        futuresWithCallbacks().insert(this);
    }
}

void FutureCore::runCallbacks(On outcome)
{
    // Set before the callbacks run, so that one added meanwhile runs at once instead of joining a
    // list already taken.
    _outcome = outcome;
    const auto callbacks = takeCallbacks();
    // On a success, callbacks added as Result, Success, Error run Success, then Result; the Error
    // one is dropped.
    for (const auto round : { outcome, On::Result }) {
        for (const auto& [when, callback] : callbacks) {
            if (when == round)
                callback();
        }
    }
}

FutureCore::Callbacks FutureCore::takeCallbacks()
{
    if (!_callbacks.empty())
        futuresWithCallbacks().erase(this);
    return std::exchange(_callbacks, {});
}

}

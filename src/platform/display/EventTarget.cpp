/*
 * Finds and empties the listener lists, one per event kind and phase.
 */
#include "platform/display/EventTarget.h"

namespace ombrix {

SignalBase* EventTarget::find(Kind kind, bool capture) const
{
    for (const auto& channel : _channels) {
        if (channel.kind == kind && channel.capture == capture)
            return channel.listeners.get();
    }
    return nullptr;
}

void EventTarget::removeListeners(Kind kind, const Owner* owner)
{
    // Walks a copy, whose Refs keep each list alive even if a removal leads back here and changes
    // _channels.
    for (const auto& channel : std::vector(_channels)) {
        if (!kind || channel.kind == kind)
            channel.listeners->remove(owner);
    }
}

}

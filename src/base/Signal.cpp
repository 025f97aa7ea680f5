#include "base/Signal.h"

#include <algorithm>

namespace ombrix {

struct SignalBase::Listener {
    OwnerLink owner;
    const std::type_info* type;
    std::string captures;
    std::unique_ptr<Thunk> thunk;
    int priority;
    bool once;
    bool isRemoved = false;

    bool isLive() const { return !isRemoved && !owner.isExpired(); }

    bool is(const Owner* otherOwner, const Identity& other) const
    {
        return owner.refersTo(otherOwner) && type && type == other.type
            && captures == std::string_view(other.captures, other.size);
    }
};

SignalBase::SignalBase() = default;

SignalBase::~SignalBase()
{
    removeAll();
}

void SignalBase::remove(const Owner* owner)
{
    removeIf([&](const Listener& listener) { return listener.owner.refersTo(owner); });
}

void SignalBase::removeAll()
{
    for (const auto& listener : std::exchange(_listeners, {}))
        listener->isRemoved = true;
}

std::size_t SignalBase::numListeners() const
{
    return static_cast<std::size_t>(std::ranges::count_if(_listeners, &Listener::isLive));
}

void SignalBase::addListener(const Owner* owner, const Identity& identity, Thunk* thunk, int priority, bool once)
{
    std::unique_ptr<Thunk> owned(thunk);
    removeIf([](const Listener& listener) { return !listener.isLive(); });
    if (std::ranges::any_of(_listeners, [&](const auto& other) { return other->is(owner, identity); }))
        return;

    const std::string captures(identity.captures, identity.captures + identity.size);
    const auto place = std::ranges::find_if(_listeners, [&](const auto& other) { return other->priority < priority; });
    _listeners.insert(
        place, std::make_shared<Listener>(OwnerLink(owner), identity.type, captures, std::move(owned), priority, once));
}

void SignalBase::callListeners(const void* const* values, const bool* stop)
{
    // Any listener may destroy the signal, so nothing below touches it.
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) {
        if (stop && *stop)
            return;
        const auto owner = listener->isRemoved ? nullptr : listener->owner.lock();
        if (!owner)
            continue;
        if (listener->once) {
            listener->isRemoved = true;
            std::exchange(listener->thunk, nullptr)->call(values);
        } else {
            listener->thunk->call(values);
        }
    }
}

void SignalBase::removeListener(const Owner* owner, const Identity& identity)
{
    removeIf([&](const Listener& listener) { return listener.is(owner, identity); });
}

void SignalBase::removeIf(const std::function<bool(const Listener&)>& matches)
{
    // What the removed listeners captured is released only once the list is whole again.
    std::vector<Ref<Listener>> removed;
    for (auto& listener : _listeners) {
        if (matches(*listener)) {
            listener->isRemoved = true;
            removed.push_back(std::move(listener));
        }
    }
    std::erase(_listeners, nullptr);
}

}

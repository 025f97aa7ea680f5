#pragma once

#include "base/Future.h"
#include "base/Signal.h"
#include "platform/display/Event.h"

namespace ombrix {

struct ListenOptions {
    /// Hears the events of descendants on their way down, before their own listeners do, and nothing else.
    bool capture = false;
    int priority = 0;
};

/// The listeners of one display object. They follow the rules of a Signal's.
///
///     button->on(TouchEvent::CLICK, this, &ShopScreen::buy);
///     stage()->on(TouchEvent::DOWN, this, [](TouchEvent& touch) { touch.stopPropagation(); }, { .capture = true });
class EventTarget : public Owner {
public:
    template<class E, std::derived_from<Owner> Self, class Function>
    void on(const EventType<E>& type, Self* owner, Function function, ListenOptions options = {})
    {
        open(type, options.capture).add(owner, std::move(function), options.priority);
    }

    template<class E, std::derived_from<Owner> Self, class Function>
    void once(const EventType<E>& type, Self* owner, Function function, ListenOptions options = {})
    {
        open(type, options.capture).addOnce(owner, std::move(function), options.priority);
    }

    /// Removes one listener, capturing or not.
    template<class E, class Function>
    void off(const EventType<E>& type, const Owner* owner, const Function& function)
    {
        for (const bool capture : { false, true }) {
            if (auto* listeners = find(&type, capture))
                listeners->remove(owner, function);
        }
    }

    /// Removes an owner's listeners of one kind.
    template<class E>
    void off(const EventType<E>& type, const Owner* owner)
    {
        removeListeners(&type, owner);
    }

    /// Removes all of an owner's listeners.
    void off(const Owner* owner) { removeListeners(nullptr, owner); }

    template<class E>
    bool hasListeners(const EventType<E>& type) const
    {
        const auto* listeners = find(&type, false);
        return listeners && listeners->hasListeners();
    }

protected:
    /// The address of an EventType.
    using Kind = const void*;
    using Delivery = void (*)(SignalBase& listeners, Event& event);

    template<class E>
    static void deliver(SignalBase& listeners, Event& event)
    {
        static_cast<Signal<E&>&>(listeners).dispatchUntil(event._isStoppedAtOnce, static_cast<E&>(event));
    }

    SignalBase* find(Kind kind, bool capture) const;

    /// Called whenever a listener is added.
    virtual void listenerAdded(Kind kind) = 0;

private:
    struct Channel {
        Kind kind;
        bool capture;
        Ref<SignalBase> listeners;
    };

    template<class E>
    Signal<E&>& open(const EventType<E>& type, bool capture)
    {
        if (!find(&type, capture))
            _channels.push_back({ &type, capture, std::make_shared<Signal<E&>>() });
        listenerAdded(&type);
        return static_cast<Signal<E&>&>(*find(&type, capture));
    }

    /// Of every kind when `kind` is null.
    void removeListeners(Kind kind, const Owner* owner);

    std::vector<Channel> _channels;
};

/// Completes with a copy of the next event of that kind to reach the source in that phase, and stops listening.
///
///     nextEvent(*button, TouchEvent::CLICK).onSuccess(this, &GiftView::open);
template<class E>
Future<E> nextEvent(EventTarget& source, const EventType<E>& type, ListenOptions options = {})
{
    const TriggerFuture<E> next;
    const auto owner = make<Owner>();
    source.once(
        type, owner.get(), [next, owner](E& event) { next.complete(event); }, options);
    return next;
}

}

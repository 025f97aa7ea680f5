#pragma once

#include "base/Signal.h"
#include "platform/EventLoop.h"

namespace ombrix {

/// A call that callLater() has planned. Dropping the handle does not cancel it.
class DelayedCall {
public:
    DelayedCall() = default;
    DelayedCall(const Owner* owner, double delay, EventLoop::Task task);

    /// Does nothing once the call has run.
    void cancel();

private:
    std::optional<EventLoop::Ticket> _ticket;
};

/// Calls a member function or a lambda after `delay` milliseconds, on a later turn even for 0, unless the owner is
/// gone.
template<std::derived_from<Owner> Self, class Function>
DelayedCall callLater(Self* owner, double delay, Function function)
{
    return DelayedCall(owner, delay, detail::bindTo(owner, std::move(function)));
}

/// Ticks every `delay` milliseconds without drifting, and never inside the call that starts it. Keep it as a member:
/// it stops when it is destroyed.
class Timer {
public:
    /// With a `repeatCount` of 0 it ticks until it is stopped.
    explicit Timer(double delay, int repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Does nothing while it runs.
    void start();

    /// Keeps the count.
    void stop();

    /// Stops, and counts from 0 again.
    void reset();

    bool isRunning() const { return _next.has_value(); }
    int currentCount() const { return _currentCount; }
    double delay() const { return _delay; }

    /// A running timer begins a period of the new length.
    void setDelay(double delay);

    Signal<> tick;

    /// Follows the last tick.
    Signal<> completed;

private:
    void schedule(double periodStart);
    void fire();

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    std::optional<EventLoop::Ticket> _next;
    Owner _life;
};

}

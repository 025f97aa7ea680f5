/*
 * Plans delayed and repeating calls as tickets of the event loop. A timer holds at most one
 * ticket, which is also what tells that it runs; each firing plans the next from the time it was
 * due itself, so lateness does not add up.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"

namespace ombrix {

namespace {

/// Keeps a repeating timer from holding the clock still.
constexpr double SHORTEST_PERIOD = 1;

/// `delay` itself, unless it is too short or not a number.
double atLeast(double shortest, double delay)
{
    return delay > shortest ? delay : shortest;
}

void cancelTask(std::optional<EventLoop::Ticket>& ticket)
{
    // The ticket is emptied first, so a second cancel does nothing, and one that outlives the loop
    // is merely dropped.
    if (const auto planned = std::exchange(ticket, std::nullopt); planned && EventLoop::hasInstance())
        EventLoop::instance().cancel(*planned);
}

}

DelayedCall::DelayedCall(const Owner* owner, double delay, EventLoop::Task task)
{
    const double time = Clock::instance().elapsed() + atLeast(0, delay);
    _ticket = EventLoop::instance().postAt(time, [link = OwnerLink(owner), task = std::move(task)] {
        if (const auto alive = link.lock())
            task();
    });
}

void DelayedCall::cancel()
{
    cancelTask(_ticket);
}

Timer::Timer(double delay, int repeatCount)
    : _delay(delay)
    , _repeatCount(repeatCount)
{
}

void Timer::start()
{
    if (!isRunning())
        schedule(Clock::instance().elapsed());
}

void Timer::stop()
{
    cancelTask(_next);
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::setDelay(double delay)
{
    _delay = delay;
    if (isRunning()) {
        stop();
        start();
    }
}

void Timer::schedule(double periodStart)
{
    _next = EventLoop::instance().postAt(periodStart + atLeast(SHORTEST_PERIOD, _delay), [this] { fire(); });
}

void Timer::fire()
{
    const double dueTime = std::exchange(_next, std::nullopt)->first;
    const bool isLast = ++_currentCount >= _repeatCount && _repeatCount > 0;
    // Planned before the listeners run, so that a stop() in one of them cancels it.
    if (!isLast)
        schedule(dueTime);

    // A listener may destroy the timer, and completed with it.
    const OwnerLink self(&_life);
    tick.dispatch();
    if (isLast && !self.isExpired())
        completed.dispatch();
}

}

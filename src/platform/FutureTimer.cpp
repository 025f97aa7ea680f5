/*
 * Schedules a shared countdown on the event loop and completes its future when the time is up. The
 * ticket is set only while the timer runs, and start(), pause() and stop() all decide by it.
 */
#include "platform/FutureTimer.h"

#include "platform/Clock.h"

namespace ombrix {

FutureTimer::FutureTimer(double milliseconds, std::source_location made)
    : FutureTimer(
        std::make_shared<Countdown>(TriggerFuture<Unit>(made), milliseconds > 0 ? milliseconds : 0, std::nullopt))
{
}

FutureTimer::FutureTimer(Ref<Countdown> countdown)
    : Future(countdown->trigger)
    , _countdown(std::move(countdown))
{
}

FutureTimer FutureTimer::delay(double milliseconds, std::source_location made)
{
    FutureTimer timer(milliseconds, made);
    timer.start();
    return timer;
}

void FutureTimer::start() const
{
    if (_countdown->ticket || isComplete())
        return;
    const double end = Clock::instance().elapsed() + _countdown->timeLeft;
    // The posted function holds a copy, which keeps the countdown alive when the caller drops its
    // own.
    _countdown->ticket = EventLoop::instance().postAt(end, [self = *this] { self.stop(); });
}

void FutureTimer::pause() const
{
    if (!_countdown->ticket)
        return;
    // A 300 ms timer paused after 100 ms keeps 200 for the next start().
    _countdown->timeLeft = _countdown->ticket->first - Clock::instance().elapsed();
    if (_countdown->timeLeft <= 0)
        stop();
    else
        EventLoop::instance().cancel(*std::exchange(_countdown->ticket, std::nullopt));
}

void FutureTimer::stop() const
{
    if (!_countdown->ticket)
        return;
    EventLoop::instance().cancel(*std::exchange(_countdown->ticket, std::nullopt));
    _countdown->trigger.complete();
}

}

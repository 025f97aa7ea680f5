/*
 * Schedules one frame at a time on the event loop, runs its steps in order and books the next
 * while any step has listeners.
 */
#include "platform/display/FrameClock.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

constexpr double SLOWEST_RATE = 1;
constexpr double FASTEST_RATE = 1000;

}

void FrameClock::setRate(double rate)
{
    _rate = std::clamp(rate, SLOWEST_RATE, FASTEST_RATE);
    if (_nextFrame) {
        // The pending frame was timed at the old rate; it must be cleared, or requestFrame() would
        // return early.
        EventLoop::instance().cancel(*std::exchange(_nextFrame, std::nullopt));
        requestFrame();
    }
}

void FrameClock::requestFrame()
{
    if (_nextFrame || _isInFrame)
        return;

    // Beats that were slept through or missed are skipped, not made up for.
    const double period = 1000 / _rate;
    const double beatsGone = std::floor((Clock::instance().elapsed() - _lastBeat) / period);
    // At 50 frames a second the period is 20 ms: with the last beat at 100 and the time at 165,
    // three beats have gone and the next is 180.
    const double beat = _lastBeat + (beatsGone + 1) * period;
    _nextFrame = EventLoop::instance().postAt(beat, [clock = OwnerLink(this), this, beat] {
        if (!clock.isExpired())
            runFrame(beat);
    });
}

void FrameClock::runFrame(double beat)
{
    _nextFrame.reset();
    _lastBeat = beat;
    _isInFrame = true;
    try {
        for (auto& step : _steps)
            step.dispatch();
    } catch (...) {
        // Cleared first, since requestFrame() does nothing during a frame. The clock thus outlives
        // a listener that throws.
        _isInFrame = false;
        requestFrame();
        throw;
    }
    _isInFrame = false;

    if (std::ranges::any_of(_steps, &SignalBase::hasListeners))
        requestFrame();
    readyToPaint.dispatch();
}

}

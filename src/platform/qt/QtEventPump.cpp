/*
 * One single-shot timer runs the tasks that are due in EventLoop, then is set for the next due
 * time. With none to come it stays off until the loop's wake-up starts it.
 */
#include "platform/qt/QtEventPump.h"

#include "platform/Clock.h"
#include "platform/EventLoop.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

/// Qt counts a timer's milliseconds in an int.
constexpr double LONGEST_SLEEP = 3'600'000;

}

void QtEventPump::init()
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&_timer, &QTimer::timeout, [this] { pump(); });
    // The call is queued to the timer's own thread, the only one that may start it.
    EventLoop::instance().setWakeUp([this] {
        QMetaObject::invokeMethod(
            &_timer, [this] { _timer.start(0); }, Qt::QueuedConnection);
    });
    _timer.start(0);
}

bool QtEventPump::runUntil(const std::function<bool()>& condition, int milliseconds)
{
    // Its timeout is also an event, which ends the wait below when nothing else happens.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(milliseconds);
    while (!condition() && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

void QtEventPump::pump()
{
    auto& loop = EventLoop::instance();
    loop.runDue();
    // Rounded up, as 0.3 ms cut to 0 would wake the pump before the task is due.
    if (const auto due = loop.nextDueTime())
        _timer.start(static_cast<int>(std::ceil(std::clamp(*due - Clock::instance().elapsed(), 0.0, LONGEST_SLEEP))));
}

}

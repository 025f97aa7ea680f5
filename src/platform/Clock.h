#pragma once

#include "base/Scope.h"

#include <chrono>

namespace ombrix {

/// The app's clock and the device's calendar. All times are in milliseconds.
class Clock : public Singleton<Clock> {
public:
    /// Since the app started. It never jumps, so timers and animations run on it.
    virtual double elapsed() const = 0;

    /// Since the epoch, as the device believes. It may jump.
    virtual double now() const = 0;

    /// UTC minus local time at that moment, in minutes: negative east of Greenwich.
    virtual int timezoneOffset(double time) const = 0;

    /// Lets time pass until elapsed() has reached `time`.
    virtual void waitUntil(double time) = 0;

    virtual bool isVirtual() const = 0;

    double nowInSeconds() const { return now() / 1000; }
};

class SystemClock final : public Clock {
public:
    double elapsed() const override;
    double now() const override;
    int timezoneOffset(double time) const override;
    void waitUntil(double time) override;
    bool isVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Time that passes only when the event loop waits for it, and then at once.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double startTime)
        : _startTime(startTime)
    {
    }

    double elapsed() const override { return _elapsed; }
    double now() const override { return _startTime + _elapsed; }
    int timezoneOffset(double) const override { return _timezoneOffset; }
    void waitUntil(double time) override { _elapsed = std::max(_elapsed, time); }
    bool isVirtual() const override { return true; }

    /// Moves the calendar without running any timer.
    void jumpCalendar(double milliseconds) { _startTime += milliseconds; }
    void setTimezoneOffset(int minutes) { _timezoneOffset = minutes; }

private:
    double _startTime;
    double _elapsed = 0;
    int _timezoneOffset = 0;
};

}

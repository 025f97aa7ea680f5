#pragma once

#include "base/Future.h"
#include "platform/EventLoop.h"

namespace ombrix {

/// A future that completes after a delay, which can be paused. Copies share the one timer, and it runs on without them.
class FutureTimer : public Future<Unit> {
public:
    /// Waits for start().
    explicit FutureTimer(double milliseconds, std::source_location made = std::source_location::current());

    /// A timer that has started. It completes on a later turn even for 0.
    static FutureTimer delay(double milliseconds, std::source_location made = std::source_location::current());

    /// Starts, or resumes with the time that was left.
    void start() const;

    /// The only way to keep a running timer from completing. If its time is up, it completes all the same.
    void pause() const;

    /// Completes a running timer now; a paused one stays as it is.
    void stop() const;

private:
    struct Countdown {
        TriggerFuture<Unit> trigger;
        double timeLeft;
        std::optional<EventLoop::Ticket> ticket;
    };

    explicit FutureTimer(Ref<Countdown> countdown);

    Ref<Countdown> _countdown;
};

}

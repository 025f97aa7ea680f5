#pragma once

#include "base/Either.h"

#include <functional>
#include <source_location>
#include <string_view>

namespace ombrix {

/// The part of a Future that does not depend on what it carries. Nearly all of it is here, compiled once: futures are
/// used thousands of times, and the typed layer above only casts.
class AnyFuture {
public:
    AnyFuture(const AnyFuture& other);
    AnyFuture& operator=(const AnyFuture& other);
    ~AnyFuture();

    bool isComplete() const;
    bool hasSucceeded() const;
    bool hasFailed() const;

    /// Drops the callbacks of every pending future, and with them the cycles through their owners. Returns whether
    /// there were any. This is meant, and never reported as a loss.
    static bool dropAllCallbacks();

    /// A future that can no longer complete while callbacks that could still run wait on it: its last completer went,
    /// or a callback came after that. The futures that waited on it are lost with it, in the same loss.
    struct Loss {
        /// Where the future was made.
        std::source_location made;
        /// Empty unless the loss was declared with abandon().
        std::string_view reason;

        bool isMeant() const { return !reason.empty(); }
        std::string describe() const;
    };

    /// The check build hands every loss to this report, and returns the one it replaces. The first writes the
    /// loss that is not meant as an error line on the standard error.
    using LossReport = std::function<void(const Loss&)>;
    static LossReport reportLossesTo(LossReport report);

    /// Whether this build looks for losses.
    static bool findsLosses();

    enum class On { Success, Error, Result };

    /// A caller's callback. The future that it is given to takes it over.
    class Callback {
    public:
        /// Keeps the owner, if there is one, alive.
        explicit Callback(const Owner* owner);
        virtual ~Callback();

        virtual void run(const Outcome& outcome) = 0;

        /// False once an owner that could not be kept alive is gone.
        bool canRun() const;

        /// Whether dropping it unrun loses the caller's work, rather than only what feeds another future.
        virtual bool isMissed() const { return canRun(); }

    private:
        struct Hold;
        Ref<Hold> _hold;
    };

    /// The right to complete a future. When the last one for a pending future is gone, its callbacks are dropped.
    class Completer;

protected:
    /// Whether a callback that never runs would be missed, or is only tidying.
    enum class Missed { No, Yes };

    /// Pending for good, until a Completer is made for it.
    explicit AnyFuture(std::source_location made = std::source_location::current());
    explicit AnyFuture(const Outcome& outcome);

    const Outcome& outcome() const;

    // A callback may run at once and destroy this handle, so each of these returns a handle of its own.

    AnyFuture on(On when, Callback* callback) const;
    AnyFuture joinWith(const AnyFuture& other) const;
    AnyFuture firstSuccessWith(const AnyFuture& other) const;

    /// Runs a step after the outcome that `when` names; a failure that it does not see goes straight to `next`.
    void then(On when, Callback* step, const Completer& next) const;

private:
    struct State;

    Ref<State> _state;
};

class AnyFuture::Completer {
public:
    /// For a new future, made where the caller is.
    explicit Completer(std::source_location made = std::source_location::current());
    explicit Completer(const AnyFuture& future);
    Completer(const Completer& other);
    Completer& operator=(const Completer& other);
    ~Completer();

    const AnyFuture& future() const { return _future; }

    /// The first completion wins.
    void complete(const Outcome& outcome) const;

    /// Completes with the other's outcome when that arrives.
    void follow(const AnyFuture& other) const;

    /// Says that the future may stay pending for good, and why: dropping its callbacks when the last completer goes
    /// is then no fault. It can still complete until then.
    void abandon(std::string_view reason) const;

private:
    AnyFuture _future;
    Ref<void> _token;
};

}

#pragma once

#include "base/Either.h"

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
    /// there were any.
    static bool dropAllCallbacks();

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

    private:
        struct Hold;
        Ref<Hold> _hold;
    };

    /// The right to complete a future. When the last one for a pending future is gone, its callbacks are dropped.
    class Completer;

protected:
    /// Pending for good, until a Completer is made for it.
    AnyFuture();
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
    /// For a new future.
    Completer();
    explicit Completer(const AnyFuture& future);
    Completer(const Completer& other);
    Completer& operator=(const Completer& other);
    ~Completer();

    const AnyFuture& future() const { return _future; }

    /// The first completion wins.
    void complete(const Outcome& outcome) const;

    /// Completes with the other's outcome when that arrives.
    void follow(const AnyFuture& other) const;

private:
    AnyFuture _future;
    Ref<void> _token;
};

}

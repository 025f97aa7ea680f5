#pragma once

#include "base/FutureState.h"
#include "base/Signal.h"
#include "base/TypeName.h"

namespace ombrix {

template<class T = Unit>
class TriggerFuture;

/// A handle on a result that is assigned once. Copies share the result, and dropping a handle cancels nothing.
///
///     return fetchUser(id)
///         .map([](const Ref<KivUser>& user) { return user->profile(); })
///         .onSuccess(this, &ProfilePresenter::show)
///         .onResult(this, [this] { _isLoading = false; });
///
/// Wherever a `callback` is taken, pass `(owner, member function or lambda)`, which keeps the owner alive until the
/// callback has run, or a lambda alone if it captures neither `this` nor a reference. It takes the value, the error or
/// the Either, or no argument at all. Callbacks run inside the call that completes the future, or at once if that has
/// happened: first those for the success or the error, then those for the result, each in the order added.
template<class T = Unit>
class Future {
public:
    using Value = T;

    static Future completed(T value = {}) { return completedEither(Either<T>::Right(std::move(value))); }
    static Future failed(Error error = {}) { return completedEither(Either<T>::Left(std::move(error))); }
    static Future completedEither(Either<T> result);

    /// Completes with what the signal carries at its next dispatch.
    template<class... Args>
    static Future nextSignal(Signal<Args...>& signal, int priority = 0);

    bool isComplete() const { return _state->isComplete(); }
    bool hasSucceeded() const { return isComplete() && result().isRight(); }
    bool hasFailed() const { return isComplete() && result().isLeft(); }

    /// Only for a future that is complete.
    const Either<T>& result() const { return _state->result(); }

    Future onSuccess(auto... callback) const { return on<On::Success>(detail::hold(std::move(callback)...)); }
    Future onError(auto... callback) const { return on<On::Error>(detail::hold(std::move(callback)...)); }
    Future onResult(auto... callback) const { return on<On::Result>(detail::hold(std::move(callback)...)); }

    /// Turns the success value into another; a callback that returns nothing gives a Future<Unit>.
    auto map(auto... callback) const { return then<On::Success, Step::Map>(detail::hold(std::move(callback)...)); }

    /// Turns the success value into an Either.
    auto refine(auto... callback) const
    {
        return then<On::Success, Step::Refine>(detail::hold(std::move(callback)...));
    }

    /// Turns either outcome into an Either.
    auto mapResult(auto... callback) const
    {
        return then<On::Result, Step::Refine>(detail::hold(std::move(callback)...));
    }

    /// After a success, follows the future that the callback returns.
    auto chain(auto... callback) const { return then<On::Success, Step::Chain>(detail::hold(std::move(callback)...)); }

    /// After either outcome, follows the future that the callback returns.
    auto chainResult(auto... callback) const
    {
        return then<On::Result, Step::Chain>(detail::hold(std::move(callback)...));
    }

    /// The same outcome without the value.
    Future<Unit> ignoreValue() const
    {
        return map([] {});
    }

    /// The same object as a `Kind`; fails when it is null or of another class.
    template<class Kind>
    Future<Ref<Kind>> constrainedTo() const;

    /// Succeeds once both are complete, and fails as soon as one fails. If this one has succeeded already, so does the
    /// join, even when `other` has failed already.
    template<class U>
    Future<Unit> join(const Future<U>& other) const;

    /// The first success of the two, or the list of both errors.
    Future orElse(const Future& other) const;

    /// Fails this future, with the other's value if that makes an Error, when the other succeeds first.
    template<class U>
    Future unless(const Future<U>& other) const;

    /// Whichever succeeds first makes the other fail.
    template<class U>
    Future mutex(const Future<U>& other) const;

    /// Whichever completes first completes the other with the same result.
    Future sync(const Future& other) const;

    /// A future of its own with the same result, so that unless() can fail it alone.
    Future copy() const { return TriggerFuture<T>::fromFuture(*this); }

protected:
    using State = detail::FutureState<T>;

    explicit Future(Ref<State> state)
        : _state(std::move(state))
    {
    }

    Ref<State> _state;

private:
    template<class>
    friend class Future;

    using On = detail::FutureCore::On;
    enum class Step { Map, Refine, Chain };

    template<On when>
    static const auto& argument(const Either<T>& result);

    template<On when, class Callback>
    Future on(Callback callback) const;

    template<On when, Step step, class Callback>
    auto then(Callback callback) const;
};

/// The completing side of a future; hand it out as a plain Future. The first completion wins and later ones are
/// ignored. Once every trigger of a pending future is gone, its callbacks are dropped.
template<class T>
class TriggerFuture : public Future<T> {
public:
    TriggerFuture()
        : TriggerFuture(std::make_shared<State>())
    {
    }

    static TriggerFuture completed(T value = {}) { return fromFuture(Future<T>::completed(std::move(value))); }
    static TriggerFuture fromFuture(const Future<T>& other) { return TriggerFuture().bind(other); }

    void complete(T value = {}) const { completeEither(Either<T>::Right(std::move(value))); }
    void fail(Error error = {}) const { completeEither(Either<T>::Left(std::move(error))); }

    void completeEither(Either<T> result) const
    {
        // A callback may destroy this handle.
        const auto state = this->_state;
        state->complete(std::move(result));
    }

    /// Takes the other's result when that arrives.
    TriggerFuture bind(const Future<T>& other) const
    {
        auto self = *this;
        other.onResult([self](const Either<T>& result) { self.completeEither(result); });
        return self;
    }

private:
    template<class>
    friend class Future;

    using State = detail::FutureState<T>;

    explicit TriggerFuture(const Ref<State>& state)
        : Future<T>(state)
        , _completerToken(detail::FutureCore::makeCompleterToken(state))
    {
    }

    Ref<void> _completerToken;
};

}

#include "base/FutureImpl.h"

#pragma once

#include "base/AnyFuture.h"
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
class Future : public AnyFuture {
public:
    using Value = T;

    static Future completed(T value = {}) { return completedEither(Either<T>::Right(std::move(value))); }
    static Future failed(const Error& error = {}) { return Future(Outcome(error)); }
    static Future completedEither(const Either<T>& result) { return Future(static_cast<const Outcome&>(result)); }

    /// Completes with what the signal carries at its next dispatch.
    template<class... Args>
    static Future nextSignal(
        Signal<Args...>& signal, int priority = 0, std::source_location made = std::source_location::current());

    /// Only for a future that is complete.
    Either<T> result() const { return Either<T>(outcome()); }

    Future onSuccess(auto... callback) const { return listen<On::Success>(std::move(callback)...); }
    Future onError(auto... callback) const { return listen<On::Error>(std::move(callback)...); }
    Future onResult(auto... callback) const { return listen<On::Result>(std::move(callback)...); }

    /// Turns the success value into another; a callback that returns nothing gives a Future<Unit>.
    auto map(auto... callback) const { return derive<On::Success, Step::Map>(std::move(callback)...); }

    /// Turns the success value into an Either.
    auto refine(auto... callback) const { return derive<On::Success, Step::Refine>(std::move(callback)...); }

    /// Turns either outcome into an Either.
    auto mapResult(auto... callback) const { return derive<On::Result, Step::Refine>(std::move(callback)...); }

    /// After a success, follows the future that the callback returns.
    auto chain(auto... callback) const { return derive<On::Success, Step::Chain>(std::move(callback)...); }

    /// After either outcome, follows the future that the callback returns.
    auto chainResult(auto... callback) const { return derive<On::Result, Step::Chain>(std::move(callback)...); }

    /// The same outcome without the value.
    Future<Unit> ignoreValue() const
    {
        return derive<On::Success, Step::Map, Owner, Missed::No>(nullptr, [] {});
    }

    /// The same object as a `Kind`; fails when it is null or of another class.
    template<class Kind>
    Future<Ref<Kind>> constrainedTo() const;

    /// Succeeds once both are complete, and fails as soon as one fails. If this one has succeeded already, so does the
    /// join, even when `other` has failed already.
    Future<Unit> join(const AnyFuture& other) const { return Future<Unit>(joinWith(other)); }

    /// The first success of the two, or the list of both errors.
    Future orElse(const Future& other) const { return Future(firstSuccessWith(other)); }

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
    explicit Future(const AnyFuture& future)
        : AnyFuture(future)
    {
    }

    /// Like onResult(), for tidying up that nobody misses if the future never completes.
    Future onResultTidying(auto... callback) const { return listen<On::Result, Missed::No>(std::move(callback)...); }

private:
    template<class>
    friend class Future;

    enum class Step { Map, Refine, Chain };

    explicit Future(const Outcome& outcome)
        : AnyFuture(outcome)
    {
    }

    template<On when, class Self, class Function>
    static auto call(Self* owner, Function& function, const Outcome& outcome);

    template<On when, Missed missed = Missed::Yes, class Self, class Function>
    Future listen(Self* owner, Function function) const;

    template<On when, Missed missed = Missed::Yes, class Function>
    Future listen(Function function) const
    {
        return listen<when, missed, Owner>(nullptr, std::move(function));
    }

    template<On when, Step step, class Self, Missed missed = Missed::Yes, class Function>
    auto derive(Self* owner, Function function) const;

    template<On when, Step step, class Function>
    auto derive(Function function) const
    {
        return derive<when, step, Owner>(nullptr, std::move(function));
    }
};

/// The completing side of a future; hand it out as a plain Future. The first completion wins and later ones are
/// ignored. Once every trigger of a pending future is gone, its callbacks are dropped, which the check build reports
/// as a fault unless abandon() said why.
template<class T>
class TriggerFuture : public Future<T> {
public:
    /// Not explicit, so that `trigger = {}` puts a new one in its place.
    TriggerFuture(std::source_location made = std::source_location::current())
        : TriggerFuture(AnyFuture::Completer(made))
    {
    }

    static TriggerFuture completed(T value = {}) { return fromFuture(Future<T>::completed(std::move(value))); }
    static TriggerFuture fromFuture(const Future<T>& other) { return TriggerFuture().bind(other); }

    void complete(T value = {}) const { _completer.complete(Either<T>::Right(std::move(value))); }
    void fail(const Error& error = {}) const { _completer.complete(Outcome(error)); }
    void completeEither(const Either<T>& result) const { _completer.complete(result); }

    /// Says why the future may never complete: work that is dropped on purpose. `reason` must outlive it, as a literal
    /// does.
    void abandon(std::string_view reason) const { _completer.abandon(reason); }

    /// Takes the other's result when that arrives.
    TriggerFuture bind(const Future<T>& other) const
    {
        auto self = *this;
        self._completer.follow(other);
        return self;
    }

private:
    explicit TriggerFuture(const AnyFuture::Completer& completer)
        : Future<T>(completer.future())
        , _completer(completer)
    {
    }

    AnyFuture::Completer _completer;
};

}

#include "base/FutureImpl.h"

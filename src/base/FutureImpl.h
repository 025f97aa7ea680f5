#pragma once

#include "base/Future.h"

namespace ombrix {

namespace detail {

/// Calls a mapper, taking "returns nothing" as Unit.
template<class Callback, class Argument>
auto callForValue(Callback& callback, const Argument& argument)
{
    if constexpr (std::is_void_v<decltype(callback(argument))>) {
        callback(argument);
        return Unit {};
    } else {
        return callback(argument);
    }
}

}

template<class T>
Future<T> Future<T>::completedEither(Either<T> result)
{
    auto state = std::make_shared<State>();
    state->complete(std::move(result));
    return Future(std::move(state));
}

template<class T>
template<class... Args>
Future<T> Future<T>::nextSignal(Signal<Args...>& signal, int priority)
{
    const TriggerFuture<T> next;
    const auto owner = make<Owner>();
    const auto listener = [next, owner]([[maybe_unused]] const Args&... args) {
        if constexpr (std::same_as<T, Unit>)
            next.complete();
        else
            next.complete(args...);
    };
    signal.addOnce(owner.get(), listener, priority);
    return next;
}

template<class T>
template<class Kind>
Future<Ref<Kind>> Future<T>::constrainedTo() const
{
    return refine([](const T& value) {
        if (auto object = as<Kind>(value))
            return Either<Ref<Kind>>::Right(std::move(object));
        const auto* actual = value.get();
        return Either<Ref<Kind>>::Left("Type constraint failed, result given as " + typeName(typeid(Kind))
            + " but is of type " + (actual ? typeName(typeid(*actual)) : "null"));
    });
}

template<class T>
template<class U>
Future<Unit> Future<T>::join(const Future<U>& other) const
{
    const TriggerFuture<Unit> both;
    const auto check = [both, first = _state, second = other._state] {
        if (first->isComplete() && second->isComplete())
            both.complete();
    };
    const auto fail = [both](const Error& error) { both.fail(error); };
    onSuccess(check).onError(fail);
    other.onSuccess(check).onError(fail);
    return both;
}

template<class T>
Future<T> Future<T>::orElse(const Future& other) const
{
    const TriggerFuture<T> either;
    const auto succeed = [either](const T& value) { either.complete(value); };
    const auto check = [either, first = *this, second = other] {
        if (first.hasFailed() && second.hasFailed())
            either.fail(Error::listOf({ first.result().getLeft(), second.result().getLeft() }));
    };
    onSuccess(succeed).onError(check);
    other.onSuccess(succeed).onError(check);
    return either;
}

template<class T>
template<class U>
Future<T> Future<T>::unless(const Future<U>& other) const
{
    const TriggerFuture<T> self(_state);
    other.onSuccess([self]([[maybe_unused]] const U& value) {
        if constexpr (std::convertible_to<U, Error>)
            self.fail(value);
        else
            self.fail();
    });
    return self;
}

template<class T>
template<class U>
Future<T> Future<T>::mutex(const Future<U>& other) const
{
    other.unless(*this);
    return unless(other);
}

template<class T>
Future<T> Future<T>::sync(const Future& other) const
{
    TriggerFuture<T>(other._state).bind(*this);
    return TriggerFuture<T>(_state).bind(other);
}

template<class T>
template<detail::FutureCore::On when>
const auto& Future<T>::argument(const Either<T>& result)
{
    if constexpr (when == On::Success)
        return result.getRight();
    else if constexpr (when == On::Error)
        return result.getLeft();
    else
        return result;
}

template<class T>
template<detail::FutureCore::On when, class Callback>
Future<T> Future<T>::on(Callback callback) const
{
    // The callback may run at once and destroy this handle.
    Future self = *this;
    self._state->addCallback(when, [state = _state.get(), callback = std::move(callback)]() mutable {
        if (callback.canRun())
            callback(argument<when>(state->result()));
    });
    return self;
}

template<class T>
template<detail::FutureCore::On when, typename Future<T>::Step step, class Callback>
auto Future<T>::then(Callback callback) const
{
    using Returned = decltype(detail::callForValue(callback, argument<when>(result())));
    using Next = typename std::conditional_t<step == Step::Map, Either<Returned>, Returned>::Value;

    const TriggerFuture<Next> next;
    const auto state = _state;
    state->addCallback(On::Result, [next, source = state.get(), callback = std::move(callback)]() mutable {
        const auto& outcome = source->result();
        if ((when == On::Success && outcome.isLeft()) || !callback.canRun())
            return next.fail(outcome.getLeft());

        auto returned = detail::callForValue(callback, argument<when>(outcome));
        if constexpr (step == Step::Map)
            next.complete(std::move(returned));
        else if constexpr (step == Step::Refine)
            next.completeEither(std::move(returned));
        else
            next.bind(returned);
    });
    return Future<Next>(next);
}

}

/*
 * Wraps typed callbacks as untyped Callback objects and registers them on the shared state.
 * listen() runs a callback for its effect, while derive() also feeds what it returns into a new
 * future; both go through call(), which unpacks the Outcome into the value, the error or the
 * Either. unless(), mutex() and sync() instead make a Completer for an existing future, so that
 * another future can complete it.
 */
#pragma once

#include "base/Future.h"

namespace ombrix {

template<class T>
template<class... Args>
Future<T> Future<T>::nextSignal(Signal<Args...>& signal, int priority, std::source_location made)
{
    const TriggerFuture<T> next(made);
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
Future<T> Future<T>::unless(const Future<U>& other) const
{
    /* Completes the existing future, not a new one: the failure reaches everyone who holds it, and
       is ignored if it has completed already. */
    const Completer self(*this);
    other.template listen<On::Success, Missed::No>([self]([[maybe_unused]] const U& value) {
        /* A std::string value becomes the error's code, for example, while a Unit gives an error
           that is nothing. */
        if constexpr (std::convertible_to<U, Error>)
            self.complete(Outcome(Error(value)));
        else
            self.complete(Outcome(Error()));
    });
    return Future(self.future());
}

template<class T>
template<class U>
Future<T> Future<T>::mutex(const Future<U>& other) const
{
    /* The returned handle can go, since unless() acts on the shared future itself. */
    other.unless(*this);
    return unless(other);
}

template<class T>
Future<T> Future<T>::sync(const Future& other) const
{
    const Completer self(*this);
    /* Each follows the other, and the loop ends because the first completion wins: the outcome
       that comes back is ignored. */
    Completer(other).follow(*this);
    self.follow(other);
    return Future(self.future());
}

template<class T>
template<AnyFuture::On when, class Self, class Function>
auto Future<T>::call(Self* owner, Function& function, const Outcome& outcome)
{
    const Either<T> result(outcome);
    if constexpr (when == On::Success)
        return detail::callFlexibly(owner, function, result.getRight());
    else if constexpr (when == On::Error)
        return detail::callFlexibly(owner, function, result.getLeft());
    else
        return detail::callFlexibly(owner, function, result);
}

template<class T>
template<AnyFuture::On when, AnyFuture::Missed missed, class Self, class Function>
Future<T> Future<T>::listen(Self* owner, Function function) const
{
    struct Listener final : Callback {
        Listener(Self* self, Function&& callback)
            : Callback(self)
            , owner(self)
            , function(std::move(callback))
        {
        }

        void run(const Outcome& outcome) override { call<when>(owner, function, outcome); }
        bool isMissed() const override { return missed == Missed::Yes && canRun(); }

        Self* owner;
        Function function;
    };
    return Future(on(when, new Listener(owner, std::move(function))));
}

/* To give a future of int, a Map callback returns an int, a Refine one an Either of int and a
   Chain one a Future of int. Returning nothing counts as Unit, but only for Map, since void has no
   Value to take. */
template<class T>
template<AnyFuture::On when, typename Future<T>::Step step, class Self, AnyFuture::Missed missed, class Function>
auto Future<T>::derive(Self* owner, Function function) const
{
    using Returned = decltype(call<when>(owner, function, outcome()));
    using Mapped = std::conditional_t<std::is_void_v<Returned>, Unit, Returned>;
    using Next = typename std::conditional_t<step == Step::Map, Either<Mapped>, Returned>::Value;

    struct Deriver final : Callback {
        Deriver(Self* self, Function&& callback)
            : Callback(self)
            , owner(self)
            , function(std::move(callback))
        {
        }

        void run(const Outcome& outcome) override
        {
            if constexpr (std::is_void_v<Returned>) {
                call<when>(owner, function, outcome);
                next.complete(Either<Unit>::Right());
            } else if constexpr (step == Step::Map) {
                next.complete(Either<Next>::Right(call<when>(owner, function, outcome)));
            } else if constexpr (step == Step::Refine) {
                next.complete(call<when>(owner, function, outcome));
            } else {
                next.follow(call<when>(owner, function, outcome));
            }
        }

        bool isMissed() const override { return missed == Missed::Yes && canRun(); }

        Self* owner;
        Function function;
        /* A step dropped unrun takes this completer with it, so callbacks waiting on the derived
           future are dropped too unless another completer is left. */
        Completer next;
    };
    auto* deriver = new Deriver(owner, std::move(function));
    /* Copied out first, because then() takes the deriver over and may run and destroy it at once. */
    const Completer next = deriver->next;
    then(when, deriver, next);
    return Future<Next>(next.future());
}

}

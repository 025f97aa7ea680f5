#pragma once

#include "base/Callback.h"

#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ombrix {

/// The part of a Signal that does not depend on what it carries.
class SignalBase {
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// Removes one listener.
    template<class Function>
    void remove(const Owner* owner, const Function& function)
    {
        removeListener(owner, identify(function));
    }

    /// Removes every listener of an owner.
    void remove(const Owner* owner);
    void removeAll();

    std::size_t numListeners() const;
    bool hasListeners() const { return numListeners() > 0; }

protected:
    /// A listener's code, given the addresses of the signal's values.
    struct Thunk {
        virtual ~Thunk() = default;
        virtual void call(const void* const* values) = 0;
    };

    /// Two listeners are the same when they run the same code on the same plain captures.
    struct Identity {
        const std::type_info* type = nullptr;
        const char* captures = nullptr;
        std::size_t size = 0;
    };

    template<class Function>
    static Identity identify(const Function& function)
    {
        if constexpr (std::is_trivially_copy_constructible_v<Function>)
            return { &typeid(Function), reinterpret_cast<const char*>(&function),
                std::is_empty_v<Function> ? 0 : sizeof function };
        else
            return {};
    }

    /// Takes the thunk over.
    void addListener(const Owner* owner, const Identity& identity, Thunk* thunk, int priority, bool once);
    void callListeners(const void* const* values, const bool* stop);

private:
    struct Listener;

    void removeListener(const Owner* owner, const Identity& identity);
    void removeIf(const std::function<bool(const Listener&)>& matches);

    std::vector<Ref<Listener>> _listeners;
};

/// Tells any number of listeners that something happened.
///
///     timer.tick.add(this, &QuizController::onTick);
///     service.loggedIn.add(this, [this](const Ref<KivMe>& me) { greet(*me); });
///
/// A listener takes all of the signal's values or none. It is held weakly and ends with its owner; adding it twice does
/// nothing. Higher priorities run first, equal ones in the order added. A listener may add or remove listeners and
/// destroy the signal or its own owner.
template<class... Args>
class Signal : public SignalBase {
public:
    template<std::derived_from<Owner> Self, class Function>
    void add(Self* owner, Function function, int priority = 0)
    {
        addListener(owner, identify(function), new TypedThunk<Self, Function>(owner, function), priority, false);
    }

    template<std::derived_from<Owner> Self, class Function>
    void addOnce(Self* owner, Function function, int priority = 0)
    {
        addListener(owner, identify(function), new TypedThunk<Self, Function>(owner, function), priority, true);
    }

    /// Calls the listeners that are there now, except those that are removed before their turn.
    void dispatch(Args... args)
    {
        const void* const values[] = { &args..., nullptr };
        callListeners(values, nullptr);
    }

    /// Like dispatch(), but calls no further listener once `stop` has become true.
    void dispatchUntil(const bool& stop, Args... args)
    {
        const void* const values[] = { &args..., nullptr };
        callListeners(values, &stop);
    }

private:
    template<class Self, class Function>
    struct TypedThunk final : Thunk {
        TypedThunk(Self* self, const Function& listener)
            : owner(self)
            , function(listener)
        {
        }

        void call(const void* const* values) override { call(values, std::index_sequence_for<Args...>()); }

        template<std::size_t... index>
        void call([[maybe_unused]] const void* const* values, std::index_sequence<index...>)
        {
            detail::callFlexibly(owner, function,
                static_cast<const Args&>(
                    *static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(values[index])))...);
        }

        Self* owner;
        Function function;
    };
};

}

#pragma once

#include "base/Callback.h"

#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace ombrix {

/// The part of a Signal that does not depend on what it carries.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { removeAll(); }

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
    using Thunk = std::function<void(const void* arguments)>;

    /// Two listeners are the same when they run the same code on the same plain captures.
    struct Identity {
        const std::type_info* type = nullptr;
        std::string captures;

        bool matches(const Identity& other) const;
    };

    template<class Function>
    static Identity identify(const Function& function)
    {
        if constexpr (std::is_empty_v<Function>)
            return { &typeid(Function), {} };
        else if constexpr (std::is_trivially_copy_constructible_v<Function>)
            return { &typeid(Function), std::string(reinterpret_cast<const char*>(&function), sizeof function) };
        else
            return {};
    }

    void addListener(const Owner* owner, Identity identity, Thunk thunk, int priority, bool once);
    void callListeners(const void* arguments, const bool* stop);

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
        addListener(owner, identify(function), thunk(detail::bindTo(owner, function)), priority, false);
    }

    template<std::derived_from<Owner> Self, class Function>
    void addOnce(Self* owner, Function function, int priority = 0)
    {
        addListener(owner, identify(function), thunk(detail::bindTo(owner, function)), priority, true);
    }

    /// Calls the listeners that are there now, except those that are removed before their turn.
    void dispatch(Args... args)
    {
        const Arguments arguments(args...);
        callListeners(&arguments, nullptr);
    }

    /// Like dispatch(), but calls no further listener once `stop` has become true.
    void dispatchUntil(const bool& stop, Args... args)
    {
        const Arguments arguments(args...);
        callListeners(&arguments, &stop);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template<class Function>
    static Thunk thunk(Function function)
    {
        return [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&...>)
                std::apply(function, *static_cast<const Arguments*>(arguments));
            else
                function();
        };
    }
};

}

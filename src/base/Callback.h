#pragma once

#include "base/Owner.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace ombrix::detail {

/// Calls a callback with the arguments if it takes them, and with none if it does not.
template<class Function, class... Args>
decltype(auto) callFlexibly(Function& function, Args&&... args)
{
    if constexpr (std::is_invocable_v<Function&, Args...>)
        return function(std::forward<Args>(args)...);
    else
        return function();
}

/// Gives a member function its object. Any other callable stays as it is.
template<class Self, class Function>
auto bindTo([[maybe_unused]] Self* owner, Function function)
{
    if constexpr (std::is_member_function_pointer_v<Function>)
        return std::bind_front(function, owner);
    else
        return function;
}

/// A callback that keeps its owner, if it names one, alive for as long as it is stored.
template<class Function>
class HeldCallback {
public:
    HeldCallback(const Owner* owner, Function function)
        : _function(std::move(function))
        , _link(owner ? std::optional(OwnerLink(owner)) : std::nullopt)
        , _keepAlive(owner ? retain(owner) : nullptr)
    {
    }

    bool canRun() const { return !_link || _link->lock(); }

    template<class... Args>
    decltype(auto) operator()(Args&&... args)
    {
        return callFlexibly(_function, std::forward<Args>(args)...);
    }

private:
    Function _function;
    std::optional<OwnerLink> _link;
    Ref<const Owner> _keepAlive;
};

template<class Function>
auto hold(Function function)
{
    return HeldCallback(nullptr, std::move(function));
}

template<std::derived_from<Owner> Self, class Function>
auto hold(Self* owner, Function function)
{
    return HeldCallback(owner, bindTo(owner, std::move(function)));
}

}

#pragma once

#include "base/Owner.h"

#include <type_traits>

namespace ombrix::detail {

/// Calls a lambda, or a member function of `owner`: with the arguments if it takes them, and with none if it does not.
template<class Self, class Function, class... Args>
decltype(auto) callFlexibly([[maybe_unused]] Self* owner, Function& function, [[maybe_unused]] Args&... args)
{
    if constexpr (std::is_member_function_pointer_v<Function>) {
        if constexpr (requires { (owner->*function)(args...); })
            return (owner->*function)(args...);
        else
            return (owner->*function)();
    } else if constexpr (requires { function(args...); }) {
        return function(args...);
    } else {
        return function();
    }
}

/// The same as a callable.
template<class Self, class Function>
auto bindTo(Self* owner, Function function)
{
    return [owner, function = std::move(function)](
               const auto&... args) mutable { return callFlexibly(owner, function, args...); };
}

}

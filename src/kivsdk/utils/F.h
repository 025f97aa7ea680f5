#pragma once

#include "base/Callback.h"

#include <functional>

/// Small adapters that make callbacks of functions and values.
namespace ombrix::F {

/// Calls `function` with the bound values first, followed by the caller's arguments if it takes those too.
template<class Function, class... Bound>
auto callback(Function function, Bound... bound)
{
    return [partial = std::bind_front(std::move(function), std::move(bound)...)](
               auto&&... arguments) mutable { return detail::callFlexibly<Owner>(nullptr, partial, arguments...); };
}

/// Ignores the event and calls `function`.
template<class Function>
auto eventListener(Function function)
{
    return [function = std::move(function)](const auto&) mutable { function(); };
}

/// A mapper that gives `value`: `timer.map(F::identity(KivSdkErrors::REQUEST_TIMEOUT))`.
template<class T>
auto identity(T value)
{
    return [value = std::move(value)] { return value; };
}

}

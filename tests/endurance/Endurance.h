#pragma once

#include "platform/EventLoop.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace ombrix {

/// The short form of an endurance run unless the environment asks for the long one, as `OMBRIX_MONKEY_INPUTS=2000`.
inline int endurance(const char* variable, int shortForm)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::stoi(value) : shortForm;
}

/// For the current Scope: an error that the game leaves uncaught fails the test, rather than the step that it broke
/// or the app's own log.
inline void failOnUncaughtErrors(Owner& owner)
{
    EventLoop::instance().uncaughtError.add(
        &owner, [](const std::string& message) { ADD_FAILURE() << "uncaught error: " << message; });
}

}

#pragma once

#include <cstdlib>
#include <string>

namespace ombrix {

/// The short form of an endurance run unless the environment asks for the long one, as `OMBRIX_MONKEY_INPUTS=2000`.
inline int endurance(const char* variable, int shortForm)
{
    const char* value = std::getenv(variable);
    return value && *value ? std::stoi(value) : shortForm;
}

}

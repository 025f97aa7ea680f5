#pragma once

#include <cstddef>

namespace ombrix {

/// The bytes of resident memory that this process shares with no other; 0 if the system does not say.
std::size_t privateMemory();

}

#pragma once

#include <cstddef>
#include <string>

namespace ombrix {

/// The bytes of resident memory that this process shares with no other; 0 if the system does not say.
std::size_t privateMemory();

/// The bytes that the program has allocated and not yet freed.
std::size_t heapMemory();

/// Has the C library hand large blocks back to the system as soon as they are freed, and keep few pools for threads.
/// Called once, as the process starts its work.
void keepHeapCompact();

/// What the program runs on: the C library and its version.
std::string runtimeVersion();

}

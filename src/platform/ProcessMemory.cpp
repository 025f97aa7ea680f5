#include "platform/ProcessMemory.h"

#include <fstream>
#include <gnu/libc-version.h>
#include <malloc.h>
#include <unistd.h>

namespace ombrix {

namespace {

/// Pictures and the stage's layers are larger than this; the C library's own default, which it otherwise raises to
/// the largest block freed so far.
constexpr int SEPARATE_BLOCK = 128 * 1024;
/// The app's thread and those that work for it share this many pools.
constexpr int POOLS = 2;

}

std::size_t privateMemory()
{
    std::size_t totalPages = 0;
    std::size_t residentPages = 0;
    std::size_t sharedPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages >> sharedPages;
    return (residentPages - sharedPages) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::size_t heapMemory()
{
    const auto heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void keepHeapCompact()
{
    // Once a picture has been freed, the library would carve later ones out of its heap, where a freed picture's
    // pages stay resident for as long as anything lies above them; and each thread that allocates would take a pool of
    // its own, which holds what it freed for that thread alone.
    ::mallopt(M_MMAP_THRESHOLD, SEPARATE_BLOCK);
    ::mallopt(M_ARENA_MAX, POOLS);
}

std::string runtimeVersion()
{
    return std::string("glibc ") + ::gnu_get_libc_version();
}

}

#include "platform/ProcessMemory.h"

#include <fstream>
#include <gnu/libc-version.h>
#include <malloc.h>
#include <unistd.h>

namespace ombrix {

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

std::string runtimeVersion()
{
    return std::string("glibc ") + ::gnu_get_libc_version();
}

}

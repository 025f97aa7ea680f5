/*
 * Finds the installation through Linux's `/proc/self/exe` and keeps the answer.
 */
#include "base/Installation.h"

namespace ombrix {

std::filesystem::path installationDirectory()
{
    static const auto directory = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return directory;
}

}

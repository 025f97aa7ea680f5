/*
 * Creates a uniquely named folder and deletes it with its contents.
 */
#include "support/TemporaryDirectory.h"

#include <cstdlib>

namespace ombrix {

TemporaryDirectory::TemporaryDirectory()
{
    auto pattern = (std::filesystem::temp_directory_path() / "ombrix-test-XXXXXX").string();
    // Writes the final name over the X's in place.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}

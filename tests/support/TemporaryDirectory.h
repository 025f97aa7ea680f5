#pragma once

#include <filesystem>

namespace ombrix {

/// A new, empty folder that goes with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}

#pragma once

#include <filesystem>

namespace ombrix {

/// The folder above the running program's own: it holds bin/, assets/ and config/.
std::filesystem::path installationDirectory();

/// What the build has baked.
inline std::filesystem::path assetsDirectory()
{
    return installationDirectory() / "assets";
}

inline std::filesystem::path configDirectory()
{
    return installationDirectory() / "config";
}

}

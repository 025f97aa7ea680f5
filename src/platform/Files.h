#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access to the player's private data. Nothing here throws.
namespace ombrix::files {

bool exists(const std::filesystem::path& file);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);

/// Replaces the file in one step, so that a failure or a crash leaves the old content whole. Makes the folder if need
/// be. Only the user can read the file.
[[nodiscard]] bool write(const std::filesystem::path& file, std::string_view content);

/// Makes the folder and its missing parents, each closed to other users. True when the folder is there afterwards.
[[nodiscard]] bool makeFolder(const std::filesystem::path& folder);

/// True when the file is gone afterwards, also if it never existed.
bool remove(const std::filesystem::path& file);

}

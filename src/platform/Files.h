#pragma once

#include <filesystem>
#include <functional>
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

/// Writes as write() does, but on the event loop's background thread, since making sure that a file is on the disk
/// can hold a thread up for many milliseconds. Saves to one file are made in the order asked, and a save that a later
/// one overtakes is left out. Until it is made, exists() and read() here answer with the content it will give.
/// On a later turn of the loop, `failed` is called if the file could not be written, and `saved` otherwise (also when
/// a later save took this one's place). A file is either saved or written.
void save(const std::filesystem::path& file, std::string content, std::function<void()> failed,
    std::function<void()> saved = {});

/// Makes the folder and its missing parents, each closed to other users. True when the folder is there afterwards.
[[nodiscard]] bool makeFolder(const std::filesystem::path& folder);

/// True when the file is gone afterwards, also if it never existed. A file still to be saved is removed after that, in
/// the background, and reads as gone meanwhile.
bool remove(const std::filesystem::path& file);

}

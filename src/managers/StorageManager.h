#pragma once

#include "kivsdk/utils/FileStorage.h"

namespace ombrix {

/// The storage of the game and, through it, of the library: a folder in the cache directory. A file holds its value
/// alone, so a key must be read in the form in which it was written. Values are saved in the background and read back
/// at once; a store that fails keeps the old value, and is logged as it fails.
class StorageManager final : public FileStorage {
public:
    StorageManager();

    void storeBytes(std::string_view key, std::string_view bytes) override;
    /// At most 65,535 bytes.
    void storeText(std::string_view key, std::string_view text) override;
    void storeObject(std::string_view key, const Json& object) override;

    std::optional<std::string> loadBytes(std::string_view key) override;
    std::optional<std::string> loadText(std::string_view key) override;
    /// An empty object when the file is unreadable.
    Json loadObject(std::string_view key) override;

private:
    void save(std::string_view key, std::string content, bool failureNamesKey = true);
};

}

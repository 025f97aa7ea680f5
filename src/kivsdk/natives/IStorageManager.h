#pragma once

#include "base/Json.h"

#include <filesystem>

namespace ombrix {

/// Small local files by key. A key is a file name, and storing replaces what it held. Nothing here throws.
class IStorageManager {
public:
    virtual ~IStorageManager() = default;

    virtual void storeBytes(std::string_view key, std::string_view bytes) = 0;
    virtual void storeText(std::string_view key, std::string_view text) = 0;
    virtual void storeObject(std::string_view key, const Json& object) = 0;

    virtual std::optional<std::string> loadBytes(std::string_view key) = 0;
    virtual std::optional<std::string> loadText(std::string_view key) = 0;

    /// Null when the key holds nothing.
    virtual Json loadObject(std::string_view key) = 0;

    /// Stores a text or an object that holds a secret, so that the file alone gives nothing away.
    void storeSealed(std::string_view key, const Json& value);

    /// Null when the key holds nothing that this profile has sealed.
    Json loadSealed(std::string_view key);

    virtual void remove(std::string_view key) = 0;

    /// Removes any file, by its full path.
    virtual void removeFile(const std::filesystem::path& file) = 0;

    virtual bool exists(std::string_view key) const = 0;

    /// The key's file, for a caller that opens it itself.
    virtual std::filesystem::path resolvePath(std::string_view key) const = 0;
};

}

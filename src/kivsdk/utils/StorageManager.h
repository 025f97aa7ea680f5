#pragma once

#include "base/Scope.h"
#include "kivsdk/utils/FileStorage.h"

namespace ombrix::kivsdk {

/// The library's own storage, in the cache folder on iOS and the storage folder elsewhere. A value is given back only
/// as the kind that it was stored as.
class StorageManager final : public Singleton<StorageManager>, public FileStorage {
public:
    StorageManager();

    void storeBytes(std::string_view key, std::string_view bytes) override { store(key, Kind::Bytes, bytes); }
    void storeText(std::string_view key, std::string_view text) override { store(key, Kind::Text, text); }
    void storeObject(std::string_view key, const Json& object) override
    {
        store(key, Kind::Object, toJsonText(object));
    }

    std::optional<std::string> loadBytes(std::string_view key) override { return load(key, Kind::Bytes); }
    std::optional<std::string> loadText(std::string_view key) override { return load(key, Kind::Text); }
    Json loadObject(std::string_view key) override;

private:
    /// The first byte of a file.
    enum class Kind : char { Bytes = 1, Text, Object };

    void store(std::string_view key, Kind kind, std::string_view content);
    std::optional<std::string> load(std::string_view key, Kind kind) const;
};

}

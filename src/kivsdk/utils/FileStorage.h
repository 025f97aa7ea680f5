#pragma once

#include "kivsdk/natives/IStorageManager.h"

namespace ombrix {

/// A storage that keeps one file per key in one folder. A subclass says how values lie in the files.
class FileStorage : public IStorageManager {
public:
    void remove(std::string_view key) override;
    void removeFile(const std::filesystem::path& file) override;
    bool exists(std::string_view key) const override;

    /// Always inside the folder, whatever the key holds.
    std::filesystem::path resolvePath(std::string_view key) const override;

protected:
    /// The folder is made when the first value is stored.
    explicit FileStorage(std::filesystem::path folder);

    /// Saves in the background, and reads the content at once. On a later turn `saved` or `failed` tells the outcome;
    /// after a failure the key still holds its old value.
    void saveFile(
        std::string_view key, std::string content, std::function<void()> failed, std::function<void()> saved = {});
    std::optional<std::string> readFile(std::string_view key) const;

private:
    std::filesystem::path _folder;
};

}

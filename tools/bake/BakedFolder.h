#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace ombrix {

/// A folder of the build's assets that is brought up to date with as little work as can be. Throws where a file
/// cannot be written.
class BakedFolder {
public:
    explicit BakedFolder(std::filesystem::path folder);

    /// Keeps the file where it is younger than `source`, and otherwise writes what `produce` gives.
    /// Returns false if that is nothing.
    bool bake(const std::string& name, const std::filesystem::path& source,
        const std::function<std::optional<std::string>()>& produce);

    void copy(const std::string& name, const std::filesystem::path& source);

    /// Removes the files of earlier bakes that this one has not asked for.
    void prune() const;

private:
    std::filesystem::path _folder;
    std::set<std::filesystem::path> _wanted;
};

}

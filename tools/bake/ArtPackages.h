#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

/// Finds pictures in the installed art packages.
class ArtPackages {
public:
    explicit ArtPackages(std::filesystem::path nodeModules);

    /// A complete SVG document, or nothing for an unknown name. Names take four forms:
    /// "emoji/lion", "icon/star" (bold), "icon/star-fill" and "flag/us".
    /// Icons are drawn in `currentColor`. Flags are square: the caller clips them round.
    std::optional<std::string> svg(std::string_view name);

private:
    std::optional<std::string> emoji(const std::string& name);
    std::optional<std::string> icon(const std::string& name) const;
    std::optional<std::string> flag(const std::string& name) const;

    std::filesystem::path _nodeModules;
    nlohmann::json _emojiSet; // Large, so read at first need.
};

}

/*
 * Turns a name such as "flag/us" into the text of an SVG document from the installed packages. The
 * part before the slash picks the set, and each set has its own way to the drawing: emojis come
 * out of one large JSON file that is kept after the first read, icons and flags out of a file
 * each. A name that leads nowhere gives nothing, not an exception.
 */
#include "ArtPackages.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace ombrix {

namespace {

std::optional<std::string> contentOf(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void eraseSpan(std::string& text, std::string_view first, std::string_view last)
{
    // The end is searched for after `first`, so a quote that closes `first` is not taken for the
    // end: `<g mask="url(#a)">` becomes `<g>`. Only the first span is erased.
    const auto begin = text.find(first);
    if (begin != std::string::npos)
        text.erase(begin, text.find(last, begin + first.size()) + last.size() - begin);
}

}

ArtPackages::ArtPackages(std::filesystem::path nodeModules)
    : _nodeModules(std::move(nodeModules))
{
}

std::optional<std::string> ArtPackages::svg(std::string_view name)
{
    const auto slash = name.find('/');
    const auto set = name.substr(0, slash);
    const std::string picture(name.substr(slash + 1));
    // A second slash is refused, so a picture's name cannot lead into another folder.
    if (picture.find('/') != std::string::npos)
        return std::nullopt;
    if (set == "emoji")
        return emoji(picture);
    if (set == "icon")
        return icon(picture);
    if (set == "flag")
        return flag(picture);
    return std::nullopt;
}

std::optional<std::string> ArtPackages::emoji(const std::string& name)
{
    // If the file cannot be read the set stays null, and the next call tries again.
    if (_emojiSet.is_null()) {
        const auto text = contentOf(_nodeModules / "@iconify-json/fluent-emoji-flat/icons.json");
        if (!text)
            return std::nullopt;
        _emojiSet = nlohmann::json::parse(*text);
    }
    // An alias names the icon it is drawn from and may mirror it. A name without an alias gets an
    // empty object, so `parent` falls back to the name itself.
    const auto alias = _emojiSet["aliases"].value(name, nlohmann::json::object());
    const auto& icons = _emojiSet["icons"];
    const auto found = icons.find(alias.value("parent", name));
    if (found == icons.end())
        return std::nullopt;
    // The matrix maps x to 32 - x, which mirrors the drawing within its 32 units: 5 goes to 27.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><g{}>{}</g></svg>)",
        alias.value("hFlip", false) ? R"x( transform="matrix(-1 0 0 1 32 0)")x" : "",
        found->at("body").get<std::string>());
}

std::optional<std::string> ArtPackages::icon(const std::string& name) const
{
    // "star" leads to bold/star-bold.svg, and "star-fill" to fill/star-fill.svg.
    const auto file = name.ends_with("-fill") ? "fill/" + name + ".svg" : "bold/" + name + "-bold.svg";
    return contentOf(_nodeModules / "@phosphor-icons/core/assets" / file);
}

std::optional<std::string> ArtPackages::flag(const std::string& name) const
{
    auto document = contentOf(_nodeModules / "circle-flags/flags" / (name + ".svg"));
    // Qt's renderer has no masks, and would warn about this one.
    if (document) {
        // Both the mask and the reference to it have to go, or the drawing would point to a mask
        // that is no longer there.
        eraseSpan(*document, "<mask", "</mask>");
        eraseSpan(*document, " mask=\"", "\"");
    }
    return document;
}

}

/*
 * Turns a hand-written XML file into elements that can say where they stand. rootOf parses the
 * text and hands out the outermost element, and children and onlyChild lead on from there. Each
 * Entry shares ownership of the one File, so the parsed document outlives whichever Entry is
 * dropped first. The checks on an element end in reject, which throws a CatalogueError with the
 * element's place.
 */
#include "Entry.h"

#include "base/Lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ombrix::catalogue {

std::string Entry::File::lineAt(std::ptrdiff_t offset) const
{
    return fmt::format("{}:{}", path.string(), 1 + std::count(content.begin(), content.begin() + offset, '\n'));
}

Entry::Entry(std::shared_ptr<const File> file, pugi::xml_node node)
    : _file(std::move(file))
    , _node(node)
{
}

Entry Entry::rootOf(const std::filesystem::path& path)
{
    const auto file = std::make_shared<File>();
    file->path = path;
    std::ifstream stream(path);
    file->content.assign(std::istreambuf_iterator<char>(stream), {});
    if (const auto result = file->document.load_string(file->content.c_str()); !result)
        throw CatalogueError(Place { file->lineAt(result.offset) }.saying(result.description()));
    return { file, file->document.document_element() };
}

Place Entry::place() const
{
    // Climbs to the nearest element with an id, while the line number stays that of this element.
    // Without any id the name ends up as the outermost element's.
    auto named = _node;
    while (!named.attribute("id") && named.parent().type() == pugi::node_element)
        named = named.parent();
    return { fmt::format(
        R"({}: {} "{}")", _file->lineAt(_node.offset_debug()), named.name(), named.attribute("id").value()) };
}

void Entry::reject(std::string_view complaint) const
{
    throw CatalogueError(place().saying(complaint));
}

void Entry::allowOnly(Names attributes) const
{
    for (const auto attribute : _node.attributes()) {
        if (!includes(attributes, attribute.name()))
            reject(fmt::format("unknown attribute \"{}\"", attribute.name()));
    }
}

std::string Entry::required(const char* attribute) const
{
    // An attribute that is present but empty counts as missing here.
    auto value = optional(attribute);
    if (value.empty())
        reject(fmt::format("\"{}\" is missing", attribute));
    return value;
}

std::string Entry::optional(const char* attribute, std::string_view fallback) const
{
    return std::string(has(attribute) ? _node.attribute(attribute).value() : fallback);
}

int Entry::number(const char* attribute, int fallback) const
{
    if (!has(attribute))
        return fallback;
    const auto text = optional(attribute);
    const auto* const end = text.data() + text.size();
    int value = 0;
    const auto parsed = std::from_chars(text.data(), end, value);
    // Refuses "12px" because parsing stops before the end, "-3" for its sign, and a number too
    // large for an int. An empty value is refused as well; the fallback is for an absent
    // attribute.
    if (parsed.ec != std::errc() || parsed.ptr != end || value < 0)
        reject(fmt::format("\"{}\" must be a whole number", attribute));
    return value;
}

std::vector<std::string> Entry::words() const
{
    std::istringstream text(_node.child_value());
    return { std::istream_iterator<std::string>(text), {} };
}

std::vector<Entry> Entry::children(Names kinds) const
{
    std::vector<Entry> entries;
    for (const auto node : _node.children()) {
        if (node.type() != pugi::node_element)
            continue;
        // Made before the check, so that the complaint gives the child's line and not its
        // parent's.
        entries.push_back({ _file, node });
        if (!includes(kinds, node.name()))
            entries.back().reject(fmt::format("<{}> does not belong here", node.name()));
    }
    return entries;
}

Entry Entry::onlyChild(const char* kind) const
{
    const auto node = _node.child(kind);
    // Looks for a second one among all later siblings, even with other elements between.
    if (!node || node.next_sibling(kind))
        reject(fmt::format("needs exactly one <{}>", kind));
    return { _file, node };
}

}

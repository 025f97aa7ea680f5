/*
 * Loads the XML files of a folder and indexes what they declare. The constructor sorts the paths
 * and load() parses each and passes its top-level elements to declare(), which fills the palette,
 * the constants and the declarations. Colours, constants and declarations go into tables shared by
 * all the files, so the order of loading decides what a file can build on. find() later picks
 * between packages that use the same name, and placeOf() turns a node back into a file and line
 * for messages.
 */
#include "platform/symbols/format/SymbolSource.h"

#include "platform/Files.h"
#include "platform/symbols/SymbolError.h"

#include <fmt/format.h>

#include <set>

namespace ombrix {

namespace {

using Kind = SymbolSource::Kind;

const std::map<std::string_view, Kind> KINDS = {
    { "symbol", Kind::Symbol },
    { "component", Kind::Component },
    { "style", Kind::Style },
    { "table", Kind::Table },
};

/// Read first, since the other files build on it. It also wins where a bare name leaves a choice.
constexpr std::string_view THEME_PACKAGE = "theme";

}

std::string_view SymbolSource::nameOf(Kind kind)
{
    // The result is used unchecked, so every Kind needs an entry in KINDS.
    return std::ranges::find_if(KINDS, [kind](auto& entry) { return entry.second == kind; })->first;
}

SymbolSource::SymbolSource(const std::filesystem::path& folder)
{
    std::error_code error;
    // False sorts before true, so the theme comes first and the rest follow by path, whatever
    // order the folder lists them in.
    std::set<std::pair<bool, std::filesystem::path>> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".xml")
            paths.emplace(entry.path().stem() != THEME_PACKAGE, entry.path());
    }
    if (error)
        throw SymbolError(fmt::format("{}: {}", folder.string(), error.message()));
    for (const auto& [isOrdinary, path] : paths)
        load(path);
}

void SymbolSource::load(const std::filesystem::path& path)
{
    // A list keeps each File in place as more are added, which the document and the nodes taken
    // from it rely on.
    auto& file = _files.emplace_back();
    file.package = path.stem();
    // load_buffer() parses a copy, so `text` stays as it was read and its line breaks can be
    // counted later. A file that cannot be read counts as empty and fails in the parser.
    file.text = files::read(path).value_or("");
    if (const auto parsed = file.document.load_buffer(file.text.data(), file.text.size()); !parsed)
        throw SymbolError(fmt::format("{}: {}", file.placeAt(parsed.offset), parsed.description()));

    const auto root = file.document.document_element();
    if (root.name() != std::string_view("symbols") || root.next_sibling())
        throw SymbolError(placeOf(root) + ": a file holds one <symbols> element");
    for (const auto node : root.children()) {
        try {
            declare(file, node);
        } catch (const BadValue& problem) {
            throw SymbolError(fmt::format("{}: {}", placeOf(node), problem.what()));
        }
    }
}

void SymbolSource::declare(const File& file, pugi::xml_node node)
{
    const std::string_view element = node.name();
    if (element == "colors") {
        // Each colour is defined before the next is parsed, so "sky-light" can follow "sky" in one
        // element. Defining a name again replaces it, unlike a constant.
        for (const auto color : node.attributes())
            _palette.define(color.name(), _palette.parse(color.value()));
        return;
    }
    if (element == "let") {
        for (const auto constant : node.attributes()) {
            if (_constants.find(constant.name()))
                throw BadValue(fmt::format("\"{}\" is declared twice", constant.name()));
            // Constants are worked out at once, so each can use only those declared before it.
            _constants.set(constant.name(), _constants.evaluate(constant.value()));
        }
        return;
    }

    const auto kind = KINDS.find(element);
    if (kind == KINDS.end())
        throw BadValue(fmt::format("<{}> cannot stand outside a symbol", element));
    const Declaration declaration { file.package, node.attribute("name").value(), node };
    if (declaration.name.empty())
        throw BadValue(fmt::format("<{}> needs a name", element));
    // The qualified name limits the search to this package; the same name in another one is no
    // duplicate.
    if (find(kind->second, declaration.qualifiedName()))
        throw BadValue(fmt::format("\"{}\" is declared twice", declaration.name));
    _declarations[kind->second].emplace(declaration.name, declaration);
    if (kind->second == Kind::Symbol)
        _symbolNames.push_back(declaration.qualifiedName());
}

const SymbolSource::Declaration* SymbolSource::find(Kind kind, std::string_view name, pugi::xml_node user) const
{
    const auto ofKind = _declarations.find(kind);
    if (ofKind == _declarations.end())
        return nullptr;
    const auto dot = name.find('.');
    const bool qualified = dot != std::string_view::npos;
    const auto [first, last] = ofKind->second.equal_range(qualified ? name.substr(dot + 1) : name);
    const auto inPackage = [&](std::string_view package) -> const Declaration* {
        const auto found = std::find_if(first, last, [&](auto& entry) { return entry.second.package == package; });
        return found == last ? nullptr : &found->second;
    };

    if (qualified)
        return inPackage(name.substr(0, dot));
    if (first == last)
        return nullptr;
    if (std::next(first) == last)
        return &first->second;
    // If "Button" is in home and theme, a user in home gets home's and one in shop gets the
    // theme's. If it is only in home and shop, a user in the theme gets the error below.
    for (const std::string_view package : { user ? std::string_view(fileOf(user).package) : "", THEME_PACKAGE }) {
        if (const auto* declaration = inPackage(package))
            return declaration;
    }
    throw BadValue(fmt::format(
        "\"{}\" could mean {} or {}", name, first->second.qualifiedName(), std::next(first)->second.qualifiedName()));
}

std::string SymbolSource::placeOf(pugi::xml_node node) const
{
    return fileOf(node).placeAt(node.offset_debug());
}

const SymbolSource::File& SymbolSource::fileOf(pugi::xml_node node) const
{
    // A document equals the root node of its own tree, which identifies the file. The node must
    // come from one of the loaded files, since the result is used unchecked.
    return *std::ranges::find_if(_files, [root = node.root()](const File& file) { return file.document == root; });
}

std::string SymbolSource::File::placeAt(std::ptrdiff_t offset) const
{
    return fmt::format("{}.xml:{}", package, 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

}

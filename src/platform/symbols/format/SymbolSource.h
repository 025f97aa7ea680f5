#pragma once

#include "platform/symbols/format/Palette.h"
#include "platform/symbols/format/Variables.h"

#include <pugixml.hpp>

#include <filesystem>
#include <list>

namespace ombrix {

/// The symbol files of one folder, parsed, with everything that they declare looked up by name.
/// Each file is a package. Throws SymbolError.
class SymbolSource {
public:
    enum class Kind { Symbol, Component, Style, Table };

    struct Declaration {
        std::string package;
        std::string name;
        pugi::xml_node node;

        std::string qualifiedName() const { return package + "." + name; }
    };

    static std::string_view nameOf(Kind kind);

    explicit SymbolSource(const std::filesystem::path& folder);

    /// Takes "package.name", or a bare name, which means the one in the package of `user`, else the
    /// theme's, else the only one of that name. Throws BadValue where that leaves a choice.
    const Declaration* find(Kind kind, std::string_view name, pugi::xml_node user = {}) const;

    /// Qualified, in the order of the files.
    const std::vector<std::string>& symbolNames() const { return _symbolNames; }

    const Palette& palette() const { return _palette; }

    /// The values that top-level <let> elements give to every file.
    const Variables& constants() const { return _constants; }

    /// "home.xml:12"
    std::string placeOf(pugi::xml_node node) const;

private:
    struct File {
        std::string package;
        std::string text;
        pugi::xml_document document;

        std::string placeAt(std::ptrdiff_t offset) const;
    };

    void load(const std::filesystem::path& path);
    void declare(const File& file, pugi::xml_node node);
    const File& fileOf(pugi::xml_node node) const;

    std::list<File> _files;
    std::map<Kind, std::multimap<std::string, Declaration, std::less<>>> _declarations;
    std::vector<std::string> _symbolNames;
    Palette _palette;
    Variables _constants;
};

}

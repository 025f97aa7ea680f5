#pragma once

#include "Catalogue.h"

#include <pugixml.hpp>

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace ombrix::catalogue {

/// An element of a hand-written XML file. Whatever is wrong with it throws a CatalogueError that says where.
class Entry {
public:
    using Names = std::initializer_list<std::string_view>;

    static Entry rootOf(const std::filesystem::path& file);

    std::string_view kind() const { return _node.name(); }
    Place place() const;
    [[noreturn]] void reject(std::string_view complaint) const;

    /// Rejects every other attribute, so that a misspelt one is not silently ignored.
    void allowOnly(Names attributes) const;

    bool has(const char* attribute) const { return !_node.attribute(attribute).empty(); }
    std::string required(const char* attribute) const;
    std::string optional(const char* attribute, std::string_view fallback = "") const;
    int number(const char* attribute, int fallback) const;

    /// The words between the tags.
    std::vector<std::string> words() const;

    /// Rejects children of any other kind.
    std::vector<Entry> children(Names kinds) const;
    Entry onlyChild(const char* kind) const;

private:
    struct File {
        std::filesystem::path path;
        std::string content;
        pugi::xml_document document;

        std::string lineAt(std::ptrdiff_t offset) const;
    };

    Entry(std::shared_ptr<const File> file, pugi::xml_node node);

    std::shared_ptr<const File> _file;
    pugi::xml_node _node;
};

}

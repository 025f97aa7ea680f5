/*
 * Reads an app's XML descriptor into plain strings; of() only builds the path and leaves reading
 * and errors to load().
 */
#include "platform/AppDescriptor.h"

#include "base/Installation.h"

#include <pugixml.hpp>

namespace ombrix {

AppDescriptor AppDescriptor::load(const std::filesystem::path& file)
{
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result)
        throw std::runtime_error(file.string() + ": " + result.description());

    const auto root = document.document_element();
    // pugixml gives an empty string for a missing element, so an incomplete descriptor loads
    // without an error.
    return {
        .id = root.child_value("id"),
        .name = root.child_value("name"),
        .filename = root.child_value("filename"),
        .versionNumber = root.child_value("versionNumber"),
        .entitlements = root.child("iPhone").child_value("Entitlements"),
    };
}

AppDescriptor AppDescriptor::of(const std::string& edition, const std::string& build)
{
    // "free" and "prod" name descriptors/free-prod.xml.
    return load(configDirectory() / "descriptors" / (edition + "-" + build + ".xml"));
}

}

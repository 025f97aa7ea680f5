/*
 * Turns one catalogue entry into a PhotoDefinition. Each picture takes its source from the file
 * itself, but its photographer from the owner nested in the file's metaData.
 */
#include "logic/model/PhotoDefinition.h"

#include "base/Lists.h"

namespace ombrix {

PhotoDefinition PhotoDefinition::fromData(const Json& entry)
{
    const auto readFile = [](const Json& file) -> File {
        const Json& owner = member(file, "metaData", "owner");
        return { textAt(file, "src"), textAt(owner, "name"), textAt(owner, "id") };
    };
    return {
        .id = textAt(entry, "id"),
        .name = textAt(entry, "name"),
        .desc = textAt(entry, "desc"),
        .files = mapped(elements(member(entry, "files")), readFile),
    };
}

}

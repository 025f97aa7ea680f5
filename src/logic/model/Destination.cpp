/*
 * Reads one catalogue entry; `_name` must stay declared before `_localName`, which may copy it.
 */
#include "logic/model/Destination.h"

namespace ombrix {

Destination::Destination(const Json& entry)
    : _id(textAt(entry, "id"))
    , _name(textAt(entry, "name"))
    , _localName(hasMember(entry, "localName") ? textAt(entry, "localName") : _name)
    , _categories(toTexts(member(entry, "categories")))
{
}

}

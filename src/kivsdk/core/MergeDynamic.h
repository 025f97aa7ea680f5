#pragma once

#include "base/Json.h"

namespace ombrix {

/// Merges what a server has sent into what a record holds, in place. Returns whether anything changed.
///
/// Members that `incoming` does not mention stay. A member that falls to null, false, 0 or "" is deleted, so readers
/// take absent as that value. A list becomes as long as the new one, element by element. An object without members
/// changes nothing. An object or a list replaces a plain value.
bool mergeDynamic(Json& held, const Json& incoming);

}

#pragma once

#include "platform/display/Path.h"

#include <string_view>

namespace ombrix {

class Variables;

/// Reads SVG path data with the commands M L H V Q C A Z, whose arcs are circular. Commands and numbers
/// stand apart by spaces or commas, and each number may be an expression. Throws BadValue.
Path parseOutline(std::string_view data, const Variables& variables);

}

#pragma once

#include "platform/display/Path.h"

#include <string_view>

namespace ombrix {

class Variables;

/// Part of a circle around the origin, in degrees clockwise from the top. A wedge is closed through the centre.
Path arcOutline(double radius, double start, double sweep, bool wedge);

/// Reads SVG path data with the commands M L H V Q C A Z, whose arcs are circular. Commands and numbers
/// stand apart by spaces or commas, and each number may be an expression. Throws BadValue.
Path parseOutline(std::string_view data, const Variables& variables);

}

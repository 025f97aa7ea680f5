#pragma once

#include <string>

namespace ombrix {

/// The game's play page as shared texts end with it: the web site's host and "/play", without a scheme.
std::string playPageLink();

/// The text, a blank and that address.
std::string withPlayPageLink(const std::string& text);

}

#pragma once

#include <string>

namespace ombrix {

/// "Now", "5 mins ago", "1 day ago" and so on up to "over 2 weeks ago", for a time in seconds since the epoch.
std::string timeAgoText(double timestamp);

}

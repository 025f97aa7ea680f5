#pragma once

#include "platform/display/BitmapData.h"

#include <set>
#include <string>

namespace ombrix::gallery {

/// A picture of a symbol on one frame.
struct Exposure {
    std::string caption;
    Ref<BitmapData> picture;
};

struct ExposureOptions {
    double scale = 1;
    std::set<int> frames; ///< The symbol's key frames when empty.
    bool outlines = false; ///< Marks the origin and the named children.
};

/// Plays a symbol through once, and takes pictures on the way. Throws whatever playing it throws.
std::vector<Exposure> expose(const std::string& symbol, const ExposureOptions& options);

}

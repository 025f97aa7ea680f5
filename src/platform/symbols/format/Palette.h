#pragma once

#include "platform/symbols/format/Track.h"

#include <map>
#include <string>

namespace ombrix {

/// The named colours that symbols are painted with.
class Palette {
public:
    void define(const std::string& name, Rgba color) { _colors[name] = color; }

    /// Reads "sky", "23CFF8", "green-dark", "sun-light" or "white/0.3". Throws BadValue.
    Rgba parse(std::string_view text) const;

private:
    std::map<std::string, Rgba, std::less<>> _colors;
};

}

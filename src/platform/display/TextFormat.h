#pragma once

#include "platform/display/Color.h"

#include <optional>
#include <string>

namespace ombrix {

enum class Align { Left, Center, Right };

/// How a run of characters is set.
struct TextFormat {
    /// An embedded or a device font by name. Any other name, and none, means the device's usual font.
    std::string font;
    double size = 12;
    Color color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// A line takes this and `leading` from its first character.
    Align align = Align::Left;
    double letterSpacing = 0;

    /// Extra space below the line.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// The members of a TextFormat that are to change: `{ .size = 31, .leading = 1 }`.
struct FormatChange {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<Color> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<Align> align;
    std::optional<double> letterSpacing;
    std::optional<double> leading;

    /// Changes every member.
    static FormatChange to(const TextFormat& format);

    TextFormat appliedTo(const TextFormat& format) const;
};

}

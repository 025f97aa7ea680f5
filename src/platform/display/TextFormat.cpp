/*
 * Turns a whole format into a change, and lays a change over a format: `{ .size = 31 }` over a
 * bold format of size 12 gives bold at 31.
 */
#include "platform/display/TextFormat.h"

namespace ombrix {

FormatChange FormatChange::to(const TextFormat& format)
{
    // The binding has to name every member in the order of declaration, so a member added to
    // TextFormat stops this line from compiling.
    const auto& [font, size, color, bold, italic, underline, align, letterSpacing, leading] = format;
    return { font, size, color, bold, italic, underline, align, letterSpacing, leading };
}

TextFormat FormatChange::appliedTo(const TextFormat& format) const
{
    return {
        font.value_or(format.font),
        size.value_or(format.size),
        color.value_or(format.color),
        bold.value_or(format.bold),
        italic.value_or(format.italic),
        underline.value_or(format.underline),
        align.value_or(format.align),
        letterSpacing.value_or(format.letterSpacing),
        leading.value_or(format.leading),
    };
}

}

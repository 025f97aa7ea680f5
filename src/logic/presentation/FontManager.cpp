/*
 * Sets a field's text, first checking that the field's embedded font can draw it and changing the
 * font when it cannot.
 */
#include "logic/presentation/FontManager.h"

#include "base/Text.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/symbols/EmbeddedFonts.h"

#include <algorithm>
#include <span>

namespace ombrix {

namespace {

bool needsFallback(const std::string& font, std::string_view text)
{
    // A font outside EMBEDDED_FONTS is never replaced, whatever the text.
    const bool isEmbedded = std::ranges::find(EMBEDDED_FONTS, font, &EmbeddedFont::name) != EMBEDDED_FONTS.end();
    return isEmbedded && !Fonts::instance().hasGlyphs(font, text);
}

/// No name stands for the device's font.
std::string fallbackFor(std::string_view text)
{
    // The first entry of the table is not tried. Among the others, table order decides.
    for (const auto& font : std::span(EMBEDDED_FONTS).subspan(1)) {
        if (Fonts::instance().hasGlyphs(font.name, text))
            return std::string(font.name);
    }
    return {};
}

}

void FontManager::setFormatedText(const Ref<TextField>& field, std::string_view text)
{
    if (!field || field->text() == text)
        return;

    const auto& format = field->defaultFormat();
    // No font has a glyph for a line break.
    const auto drawn = replaceAll(text, "\n", "");
    // The weight is taken from the old font's name too, since "Bold" there would be lost with the
    // name.
    if (needsFallback(format.font, drawn))
        field->setDefaultFormat({ .font = fallbackFor(drawn), .bold = format.bold || contains(format.font, "Bold") });
    field->setText(text);
}

}

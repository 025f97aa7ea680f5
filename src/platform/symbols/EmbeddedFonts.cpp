/*
 * Registers every entry of EMBEDDED_FONTS under its text-format name, with the .ttf file named
 * after its id.
 */
#include "platform/symbols/EmbeddedFonts.h"

#include "base/Installation.h"
#include "platform/display/Fonts.h"

namespace ombrix {

void initFonts()
{
    const auto folder = assetsDirectory() / "fonts";
    for (const auto& font : EMBEDDED_FONTS)
        Fonts::instance().embed(std::string(font.name), (folder / font.id).concat(".ttf"));
}

}

#pragma once

#include <array>
#include <string_view>

namespace ombrix {

struct EmbeddedFont {
    std::string_view id; ///< Also the name of its baked file.
    std::string_view name; ///< What text formats call it.
    std::string_view face; ///< The typeface that the build bakes for it.
};

/// The game's fonts, in the order in which they are tried for a text.
inline constexpr auto EMBEDDED_FONTS = std::to_array<EmbeddedFont>({
    { "NeoSansBoldItalic", "NeoSans Bold Italic", "Lato-BoldItalic" },
    { "NeoSansItalic", "NeoSans Italic", "Lato-Italic" },
    { "NeoSansMedium", "NeoSans Medium", "Lato-Medium" },
    { "NeoSansBold", "NeoSans Bold", "Lato-Bold" },
    { "NeoSansMediumItalic", "NeoSans Medium Italic", "Lato-MediumItalic" },
    { "NeoSansLight", "NeoSans Light", "Lato-Light" },
    { "NeoSansUltraLightItalic", "NeoSans UltraLight Italic", "Lato-LightItalic" },
    { "NeoSansRegular", "NeoSans Regular", "Lato-Regular" },
    { "AvenirRoman", "Avenir Roman", "Lato-Regular" },
    { "FreightSansBold", "FreightSans Bold", "Lato-Heavy" },
    { "FreightSansMedium", "FreightSans Medium", "Lato-Semibold" },
    { "FreightSansMediumItalic", "FreightSans Medium Italic", "Lato-SemiboldItalic" },
    { "FreightSansBoldSC", "FreightSans Bold SC", "Lato-Heavy" },
    { "FreightSansBlack", "FreightSans Black", "Lato-Black" },
    { "FreightSansMediumSC", "FreightSans Medium SC", "Lato-Semibold" },
    { "FreightSansBlackSC", "FreightSans Black SC", "Lato-Black" },
});

/// Makes the baked fonts known to Fonts. The first use of a symbol does so too.
void initFonts();

}

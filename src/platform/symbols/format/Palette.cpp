/*
 * Turns the text of a colour into an Rgba by peeling it from the right. An alpha after the last
 * slash comes off first, then a shade suffix, and parse() calls itself on what is left until a
 * defined name or six hex digits remain.
 */
#include "platform/symbols/format/Palette.h"

#include "platform/symbols/format/Variables.h"

#include <fmt/format.h>

#include <charconv>

namespace ombrix {

namespace {

constexpr std::size_t HEX_DIGITS = 6;

struct Shade {
    std::string_view suffix;
    Color mixedWith;
    double amount;
};

constexpr Shade SHADES[] = {
    { "-dark", 0x000000, 0.18 },
    { "-light", 0xFFFFFF, 0.35 },
    { "-pale", 0xFFFFFF, 0.8 },
};

}

Rgba Palette::parse(std::string_view text) const
{
    if (const auto slash = text.rfind('/'); slash != std::string_view::npos) {
        auto color = parse(text.substr(0, slash));
        color.alpha *= std::clamp(Variables().evaluate(text.substr(slash + 1)), 0.0, 1.0);
        return color;
    }
    // Names are tried before suffixes, so a colour defined as "green-dark" wins over a darkened
    // "green".
    if (const auto named = _colors.find(text); named != _colors.end())
        return named->second;
    for (const auto& shade : SHADES) {
        if (text.ends_with(shade.suffix)) {
            const auto base = parse(text.substr(0, text.size() - shade.suffix.size()));
            auto mixed = lerp(base, Rgba::fromRgb(shade.mixedWith), shade.amount);
            // Shading changes only the colour, so the alpha of the base is put back after the mix.
            mixed.alpha = base.alpha;
            return mixed;
        }
    }
    const auto digits = text.substr(text.starts_with('#') ? 1 : 0);
    const auto* end = digits.data() + digits.size();
    Color rgb = 0;
    if (digits.size() != HEX_DIGITS || std::from_chars(digits.data(), end, rgb, 16).ptr != end)
        throw BadValue(fmt::format("there is no colour \"{}\"", text));
    return Rgba::fromRgb(rgb);
}

}

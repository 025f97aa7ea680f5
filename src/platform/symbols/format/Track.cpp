/*
 * Looks up timing curves by name, and converts and blends the colours that run through a Track.
 * Track::at works out how far a frame lies between two keys, bends that through the next key's
 * ease and passes the result to lerp.
 */
#include "platform/symbols/format/Track.h"

#include "platform/symbols/format/Variables.h"

#include <fmt/format.h>

#include <numbers>

namespace ombrix {

namespace {

constexpr double OVERSHOOT = 1.70158;
constexpr double CHANNEL_MAX = 255;

// "back" and "spring" run past 1 before they settle: "spring" gives about 1.42 at t = 0.25. "hold"
// stays at 0 until t reaches 1, so the value jumps at the next key.
constexpr std::pair<std::string_view, Ease> EASES[] = {
    { "linear", [](double t) { return t; } },
    { "in", [](double t) { return t * t; } },
    { "out", [](double t) { return 1 - (1 - t) * (1 - t); } },
    { "inout", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; } },
    { "back", [](double t) { return 1 + (t - 1) * (t - 1) * ((OVERSHOOT + 1) * (t - 1) + OVERSHOOT); } },
    { "spring", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(t * 4 * std::numbers::pi); } },
    { "hold", [](double t) { return std::floor(t); } },
};

}

Ease easeNamed(std::string_view name)
{
    for (const auto& [known, ease] : EASES) {
        if (known == name)
            return ease;
    }
    throw BadValue(fmt::format("there is no ease \"{}\"", name));
}

Rgba Rgba::fromRgb(Color rgb)
{
    return { (rgb >> 16 & 0xFF) / CHANNEL_MAX, (rgb >> 8 & 0xFF) / CHANNEL_MAX, (rgb & 0xFF) / CHANNEL_MAX, 1 };
}

Color Rgba::rgb() const
{
    const auto byte = [](double channel) { return Color(std::lround(channel * CHANNEL_MAX)); };
    return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

Rgba lerp(const Rgba& from, const Rgba& to, double amount)
{
    // The clamp is needed because an ease may overshoot: a channel above 1 would spill into its
    // neighbour's byte in rgb().
    const auto mix = [amount](double a, double b) { return std::clamp(std::lerp(a, b, amount), 0.0, 1.0); };
    return { mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha) };
}

}

/*
 * Builds layers from the drawing elements of a symbol file. readDrawing() chooses a reader for the
 * content by tag, then reads the placement that all elements share, and lastly adjusts the layer
 * where content and placement depend on each other. Every value comes through Element, so reading
 * also marks attributes as used and records key frames. Bad names and missing attributes end in
 * BadValue.
 */
#include "platform/symbols/format/LayerReading.h"

#include "platform/display/TextField.h"
#include "platform/symbols/format/Outlines.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

using Kind = FigureDesign::Kind;

constexpr Point CENTER { 0.5, 0.5 };
constexpr int EFFECT_LENGTH = 14;
constexpr double DEFAULT_LINE_WIDTH = 4;
constexpr double DOWNWARDS = 90;

constexpr const char* LAYER_ATTRIBUTES[]
    = { "name", "scale", "sx", "sy", "rotate", "alpha", "tint", "enter", "exit", "visible", "touch", "cache" };

// Only the pose is given here; readEffect() fills in start and length on its own copy.
const std::map<std::string_view, Effect> EFFECTS = {
    { "fade", {} },
    { "pop", { .offset = {}, .scale = 0.3 } },
    { "stamp", { .offset = {}, .scale = 2.2 } },
    { "below", { .offset = { 0, 60 } } },
    { "above", { .offset = { 0, -60 } } },
    { "left", { .offset = { -120, 0 } } },
    { "right", { .offset = { 120, 0 } } },
};

const std::map<std::string_view, Caching> CACHINGS = {
    { "moves", Caching::Moves },
    { "turns", Caching::Turns },
};

const std::map<std::string_view, Align> ALIGNMENTS = {
    { "left", Align::Left },
    { "center", Align::Center },
    { "right", Align::Right },
};

template<class Value>
Value choose(const std::map<std::string_view, Value>& choices, std::string_view name, std::string_view what)
{
    const auto found = choices.find(name);
    if (found == choices.end())
        throw BadValue(fmt::format("there is no {} \"{}\"", what, name));
    return found->second;
}

/// Reads "kind [first frame [length]]".
std::optional<Effect> readEffect(Element& element, const char* attribute, int usualStart)
{
    // "pop 10 8" starts at frame 10 and lasts 8 frames. The length is cut to a whole number and is
    // at least 1; without one it is EFFECT_LENGTH.
    const auto words = splitWords(element.text(attribute));
    if (words.empty())
        return std::nullopt;
    auto effect = choose(EFFECTS, words[0], "effect");
    effect.start = words.size() > 1 ? element.frame(words[1]) : usualStart;
    const int length = words.size() > 2 ? std::max(1, int(element.evaluate(words[2]))) : EFFECT_LENGTH;
    // Passing the end through frame() makes it a key frame and holds it to the highest frame
    // allowed. For "pop 10 8" that is frame 18, and 18 - 10 gives back the 8.
    effect.length = element.frame(std::to_string(effect.start + length)) - effect.start;
    return effect;
}

FigureDesign readOutline(Element& element, Kind kind)
{
    FigureDesign figure;
    figure.kind = kind;
    switch (kind) {
    case Kind::Rectangle:
        figure.anchor = readAnchor(element);
        figure.width = element.numberTrack("w");
        figure.height = element.numberTrack("h");
        figure.radius = element.numberTrackOr("r", 0);
        break;
    case Kind::Ellipse:
        figure.anchor = CENTER;
        // A radius is doubled into a width, key by key: "1:10 8:20" becomes 20 at frame 1 and 40
        // at frame 8. The height copies it, so the figure stays a circle. With "r" given, "w" and
        // "h" are not asked for.
        figure.width = element.has("r") ? element.numberTrack("r", 2) : element.numberTrack("w");
        figure.height = element.has("r") ? figure.width : element.numberTrack("h");
        break;
    case Kind::Arc:
    case Kind::Rays:
        figure.radius = element.numberTrack("r");
        figure.start = element.numberTrackOr("start", 0);
        figure.sweep = element.numberTrack("sweep");
        // Fractions are cut off and a negative count becomes 0.
        if (kind == Kind::Rays)
            figure.count = std::max(0, static_cast<int>(element.number("count")));
        break;
    case Kind::Free:
        figure.freeOutline = parseOutline(element.requiredText("d"), element.variables());
        break;
    }
    return figure;
}

FigureDesign readFigure(Element& element, Kind kind)
{
    auto figure = readOutline(element, kind);
    figure.fill = element.colorTrack("fill");
    figure.stroke = element.colorTrack("stroke");
    figure.lineWidth = element.number("line", DEFAULT_LINE_WIDTH);
    // A fill of "none" counts as no fill, so without a stroke the figure is still painted white.
    if (!figure.fill && !figure.stroke)
        figure.fill = Rgba::fromRgb(0xFFFFFF);
    // Only the colour at frame 1 is kept, so the end colour does not change over time even if it
    // is keyed.
    if (const auto end = element.colorTrack("gradient"))
        figure.gradientEnd = end->at(1);
    // A radial gradient leaves gradientAngle as FigureDesign sets it. Testing for the word first
    // matters, as number() would try to evaluate it.
    if (element.text("angle") != "radial")
        figure.gradientAngle = element.number("angle", DOWNWARDS);
    return figure;
}

FigureDesign readHitArea(Element& element)
{
    // A width makes it a rectangle, which then needs "h" as well. Otherwise it is a circle that
    // needs "r".
    auto figure = readOutline(element, element.has("w") ? Kind::Rectangle : Kind::Ellipse);
    figure.fill = Rgba {};
    return figure;
}

TextDesign readText(Element& element)
{
    TextDesign text;
    const double size = element.number("size");
    const double leading = element.number("leading", 0);
    const double lines = element.number("lines", 1);
    // The alignment follows the placement unless it is given: a text placed by "cx" is centred in
    // its field.
    const auto alignment = element.has("align") ? element.text("align") : element.has("cx") ? "center" : "left";

    text.format.font = element.requiredText("font");
    text.format.size = size;
    text.format.leading = leading;
    text.format.letterSpacing = element.number("spacing", 0);
    text.format.underline = element.condition("underline", false);
    text.format.align = choose(ALIGNMENTS, alignment, "alignment");
    text.color = element.colorTrack("color").value_or(Rgba::fromRgb(0x000000));
    text.width = element.number("w");
    // Leading lies between lines only: 3 lines with a leading of 4 add 2 * 4 = 8 to the height of
    // the lines, and the gutter comes on top twice. An explicit "h" replaces the whole sum.
    text.height
        = element.number("h", lines * size * TextField::LINE_HEIGHT + (lines - 1) * leading + 2 * TextField::GUTTER);
    // Wrapping depends on "lines" alone, so a tall field given by "h" still doesn't wrap.
    text.wraps = lines > 1;
    text.upperCase = element.condition("upper", false);
    text.centeredVertically = element.has("cy");
    text.text = element.content();
    text.translationId = element.text("say");
    text.sample = element.text("sample");
    return text;
}

ArtDesign readArt(Element& element)
{
    // Art has a single colour, the one at frame 1, and is white without one.
    const auto color = element.colorTrack("color").value_or(Rgba::fromRgb(0xFFFFFF));
    return { element.requiredText("src"), element.number("size"), color.at(1) };
}

}

// A plain position such as x="40" needs no layer, but a keyed one such as x="1:0 8:40" does, and
// so does any attribute in the list that isn't empty. The questions go through text(), so what is
// asked about here counts as read afterwards.
bool needsOwnLayer(Element& element)
{
    const auto isKeyed = [&](const char* axis) { return element.text(axis).find(':') != std::string::npos; };
    return std::ranges::any_of(LAYER_ATTRIBUTES, [&](const char* attribute) { return element.has(attribute); })
        || std::ranges::any_of(std::array { "x", "y", "cx", "cy" }, isKeyed);
}

Layer readPlacement(Element& element)
{
    Layer layer;
    layer.name = element.text("name");
    // Both ends go through frame() and become key frames. Where one is absent, Layer's own value
    // stands; equal ends are accepted.
    if (element.has("from"))
        layer.from = element.frame(element.text("from"));
    if (element.has("to"))
        layer.to = element.frame(element.text("to"));
    if (layer.to < layer.from)
        throw BadValue("\"to\" lies before \"from\"");

    // The centre wins where both forms are given. The two axes are chosen apart, so "cx" may go
    // with "y".
    layer.x = element.numberTrackOr(element.has("cx") ? "cx" : "x", 0);
    layer.y = element.numberTrackOr(element.has("cy") ? "cy" : "y", 0);
    // The common scale is the fallback of each axis: scale="2" with sx="3" gives 3 across and 2
    // down.
    const auto scale = element.numberTrackOr("scale", 1);
    layer.scaleX = element.numberTrackOr("sx", scale);
    layer.scaleY = element.numberTrackOr("sy", scale);
    layer.rotation = element.numberTrackOr("rotate", 0);
    layer.alpha = element.numberTrackOr("alpha", 1);
    layer.tint = element.colorTrack("tint");
    layer.entry = readEffect(element, "enter", layer.from);
    // An exit without a start of its own is timed to finish with the layer: one that ends at frame
    // 40 begins to leave at 26. Short layers start at frame 1, since 10 - 14 would lie before it,
    // and so do layers with an open end.
    layer.exit = readEffect(element, "exit", layer.to == Layer::OPEN_END ? 1 : std::max(1, layer.to - EFFECT_LENGTH));
    layer.visible = element.condition("visible", true);
    layer.touchable = element.condition("touch", true);
    if (element.has("cache"))
        layer.caching = choose(CACHINGS, element.text("cache"), "cache");
    return layer;
}

Point readAnchor(Element& element)
{
    // Each axis is decided by itself, so an element with "cx" and "y" is anchored at (0.5, 0).
    return { element.has("cx") ? CENTER.x : 0, element.has("cy") ? CENTER.y : 0 };
}

std::optional<Layer> readDrawing(Element& element)
{
    static const std::map<std::string_view, Kind> FIGURES = {
        { "rect", Kind::Rectangle },
        { "circle", Kind::Ellipse },
        { "ellipse", Kind::Ellipse },
        { "arc", Kind::Arc },
        { "rays", Kind::Rays },
        { "path", Kind::Free },
    };

    decltype(Layer::content) content;
    if (const auto figure = FIGURES.find(element.tag()); figure != FIGURES.end())
        content = readFigure(element, figure->second);
    else if (element.tag() == "hit")
        content = readHitArea(element);
    else if (element.tag() == "art")
        content = readArt(element);
    else if (element.tag() == "text")
        content = readText(element);
    else
        return std::nullopt;

    // Read only once the tag is known to be a drawing, so any other element is left without marks
    // or key frames from its placement.
    auto layer = readPlacement(element);
    if (const auto* text = std::get_if<TextDesign>(&content)) {
        // A field's origin is always its top left corner.
        const auto anchor = readAnchor(element);
        // Figures carry their anchor with them, but a text must be moved instead: a field 200 wide
        // at cx="100" gets x = 100 - 200 * 0.5 = 0. Placed by "x", it is moved by 0.
        layer.x.shift(-text->width * anchor.x);
        layer.y.shift(-text->height * anchor.y);
    }
    if (element.tag() == "text" || element.tag() == "art") {
        // Letters and icons are painted opaque, so a see-through colour fades the whole layer.
        if (const auto color = element.colorTrack("color"); color && !element.has("alpha"))
            layer.alpha = color->at(1).alpha;
    }
    // Moved last, because the text used above points into the content.
    layer.content = std::move(content);
    return layer;
}

}

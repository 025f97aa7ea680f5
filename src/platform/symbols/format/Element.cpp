/*
 * Turns the attributes of one element into texts, numbers, frames and tracks. Nearly every read
 * passes through text(), which fills in variables, falls back to inherited defaults and marks the
 * attribute as read. Frames named along the way are added to the caller's set as a side effect.
 * rejectUnread() relies on those marks, so it belongs after all other reading of the element.
 */
#include "platform/symbols/format/Element.h"

#include <fmt/format.h>

#include <cstring>
#include <iomanip>
#include <sstream>

namespace ombrix {

namespace {

constexpr std::string_view DEFAULT_EASE = "out";
constexpr double LAST_POSSIBLE_FRAME = 100'000;

/// Takes the text up to the next colon off the front of `text`.
std::string_view takeField(std::string_view& text)
{
    // "8:1.15:in" gives "8" and leaves "1.15:in". Without a colon the whole text is taken and
    // nothing is left; the clamp keeps remove_prefix() within the text.
    const auto field = text.substr(0, text.find(':'));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

}

std::vector<std::string> splitWords(std::string_view text)
{
    std::istringstream stream { std::string(text) };
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word, '\'');)
        words.push_back(word);
    return words;
}

Element::Element(pugi::xml_node node, const Variables& variables, const Palette& palette, std::set<int>& keyFrames)
    : _node(node)
    , _variables(variables)
    , _palette(palette)
    , _keyFrames(&keyFrames)
{
}

std::string Element::text(const char* attribute)
{
    // Comes before the defaults are looked at, so a withdrawn attribute is not inherited either.
    if (isWithdrawn(attribute))
        return {};
    const char* given = "";
    std::size_t index = 0;
    for (const auto present : _node.attributes()) {
        if (std::strcmp(present.name(), attribute) == 0) {
            given = present.value();
            // The marks grow only as far as needed; an index past their end counts as unread.
            if (_read.size() <= index)
                _read.resize(index + 1);
            _read[index] = true;
            break;
        }
        ++index;
    }
    auto value = _variables.substitute(given);
    // An attribute whose parameter turns out empty inherits too. The default is returned as
    // written, without substitution.
    const bool inherits = value.empty() && attribute != std::string_view("name");
    return inherits ? _defaults.attribute(attribute).value() : value;
}

std::string Element::requiredText(const char* attribute)
{
    auto value = text(attribute);
    if (value.empty())
        throw BadValue(fmt::format("<{}> needs \"{}\"", tag(), attribute));
    return value;
}

bool Element::condition(const char* attribute, bool fallback)
{
    return has(attribute) ? _variables.holds(text(attribute)) : fallback;
}

int Element::frame(std::string_view expression)
{
    // Rounds to the nearest frame, so 7.6 names frame 8. The limits are checked before the
    // conversion, as an int cannot hold every double.
    const double number = std::round(evaluate(expression));
    if (number < 1 || number > LAST_POSSIBLE_FRAME)
        throw BadValue(fmt::format("there is no frame {}: frames count from 1", number));
    _keyFrames->insert(int(number));
    return int(number);
}

template<class Value, class Parser>
Track<Value> Element::parseTrack(const std::string& keysText, Parser parseValue)
{
    // Read before the early return, so that "ease" beside a constant still counts as read.
    const auto usualEase = has("ease") ? text("ease") : std::string(DEFAULT_EASE);
    if (keysText.find(':') == std::string::npos)
        return parseValue(keysText);

    std::vector<typename Track<Value>::Key> keys;
    for (const auto& word : splitWords(keysText)) {
        // "12:1:inout" gives frame 12, value 1 and its own ease; "8:1.15" takes the usual one. Two
        // keys may share a frame, but none may go back.
        std::string_view rest = word;
        const double keyFrame = frame(takeField(rest));
        if (rest.empty() || (!keys.empty() && keyFrame < keys.back().frame))
            throw BadValue(fmt::format("keys are \"frame:value\", in the order of their frames, not \"{}\"", keysText));
        const auto value = parseValue(takeField(rest));
        keys.push_back({ keyFrame, value, easeNamed(rest.empty() ? usualEase : rest) });
    }
    return Track<Value>(std::move(keys));
}

Track<double> Element::numberTrack(const char* attribute, double factor)
{
    return parseTrack<double>(
        requiredText(attribute), [&](std::string_view value) { return evaluate(value) * factor; });
}

Track<double> Element::numberTrackOr(const char* attribute, Track<double> fallback)
{
    return has(attribute) ? numberTrack(attribute) : std::move(fallback);
}

std::optional<Track<Rgba>> Element::colorTrack(const char* attribute)
{
    const auto keys = text(attribute);
    // "none" is not empty, so it also keeps a default colour from being inherited. Callers can't
    // tell it from an absent colour.
    if (keys.empty() || keys == "none")
        return std::nullopt;
    return parseTrack<Rgba>(keys, [this](std::string_view value) { return _palette.parse(value); });
}

void Element::rejectUnread() const
{
    // Counts positions just as text() does, since the marks go by position and not by name.
    std::size_t index = 0;
    for (const auto attribute : _node.attributes()) {
        const bool isRead = index < _read.size() && _read[index];
        if (*attribute.value() && !isRead && !isWithdrawn(attribute.name()))
            throw BadValue(fmt::format("<{}> has no use for \"{}\"", tag(), attribute.name()));
        ++index;
    }
}

}

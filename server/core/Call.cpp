/*
 * Reads typed values out of a request's decoded fields and refuses bad input by throwing an
 * ApiError. Plain text comes straight from the field map through optionalText, while flags,
 * numbers, objects and lists go through json, which bounds their size, before their type is
 * checked. Nothing is cached, so every read of a JSON field parses it again.
 */
#include "server/core/Call.h"

#include "base/Text.h"

#include <array>

namespace ombrix::server {

Call::Call(const Request& request, Values pathValues, Values fields, std::optional<UserId> caller)
    : _request(request)
    , _pathValues(std::move(pathValues))
    , _fields(std::move(fields))
    , _caller(caller)
{
}

std::string Call::text(std::string_view field, std::size_t longest) const
{
    std::string value = required(optionalText(field, longest));
    require(!value.empty());
    return value;
}

std::optional<std::string> Call::optionalText(std::string_view field, std::size_t longest) const
{
    const auto found = _fields.find(field);
    if (found == _fields.end())
        return std::nullopt;
    const std::string& value = found->second;
    // The limit counts bytes, and is tested first so that an oversized value skips the UTF-8
    // check. A bad value throws; it never passes for an absent one.
    require(value.size() <= longest && toValidUtf8(value) == value && value.find('\0') == std::string::npos);
    return value;
}

bool Call::flag(std::string_view field) const
{
    const Json value = json(field);
    require(value.is_boolean());
    return value.get<bool>();
}

double Call::number(std::string_view field) const
{
    const Json value = json(field);
    require(value.is_number());
    return value.get<double>();
}

Json Call::object(std::string_view field) const
{
    Json value = json(field);
    require(value.is_object());
    return value;
}

Json Call::list(std::string_view field) const
{
    Json value = json(field);
    require(value.is_array());
    return value;
}

std::vector<std::string> Call::texts(std::string_view field) const
{
    const Json elements = list(field);
    require(elements.size() <= LONGEST_LIST);
    std::vector<std::string> values;
    for (const Json& element : elements) {
        require(element.is_string());
        require(values.emplace_back(element.get<std::string>()).size() <= LONGEST_TEXT);
    }
    return values;
}

std::vector<std::string> Call::optionalTexts(std::string_view field) const
{
    return has(field) ? texts(field) : std::vector<std::string>();
}

Json Call::json(std::string_view field) const
{
    const auto found = _fields.find(field);
    require(found != _fields.end());

    // Copying and printing a value recurse, and an ordered object finds its members one by one: both need a bound.
    // An object's names come at one level deeper than its start.
    int valueCount = 0;
    std::array<int, DEEPEST_NESTING + 2> memberCounts {};
    const auto keepWithinBounds = [&](int depth, Json::parse_event_t event, Json&) {
        require(depth <= DEEPEST_NESTING);
        // Whatever is not a name counts as a value, and a container counts at both its start and
        // its end: [1,2] uses four.
        if (event == Json::parse_event_t::key)
            require(++memberCounts.at(depth) <= MOST_MEMBERS);
        else
            require(++valueCount <= MOST_JSON_VALUES);
        // Objects side by side share a depth, so each start resets the count its own names will
        // use. An object started at depth 32 resets index 33, the last of the array's 34.
        if (event == Json::parse_event_t::object_start)
            memberCounts.at(depth + 1) = 0;
        return true;
    };
    // Malformed text yields a discarded value instead of a parser exception, which respond would
    // answer with SERVER_ERROR.
    Json value = Json::parse(found->second, keepWithinBounds, false);
    require(!value.is_discarded());
    return value;
}

}

#pragma once

#include "base/Json.h"

#include <charconv>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::server {

/// A number in the database and a string of digits on the wire. The tag keeps the kinds of id apart.
template<typename Tag>
struct Id {
    std::int64_t value = 0;

    /// Accepts only what `text()` gives, so that one id has one spelling.
    static std::optional<Id> parse(std::string_view text)
    {
        Id id;
        std::from_chars(text.data(), text.data() + text.size(), id.value);
        return id.value > 0 && id.text() == text ? std::optional(id) : std::nullopt;
    }

    std::string text() const { return std::to_string(value); }

    auto operator<=>(const Id&) const = default;

    friend void to_json(Json& json, Id id) { json = id.text(); }
};

/// The ids as numbers, for a query that takes a list through `json_each(?)`.
template<typename Tag>
Json numbersOf(const std::vector<Id<Tag>>& ids)
{
    Json numbers = Json::array();
    for (Id<Tag> id : ids)
        numbers.push_back(id.value);
    return numbers;
}

using UserId = Id<struct UserTag>;

/// Names a contact or a group, and so its chat. Lies between 1005 and 2^31, far below every user id.
using ConnectionId = Id<struct ConnectionTag>;

}

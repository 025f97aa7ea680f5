#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace ombrix {

/// Members keep the order in which they were added. Adding one invalidates references to its siblings.
/// Initialise with `=` or parentheses: `Json copy { value }` makes a list.
using Json = nlohmann::ordered_json;

/// Nothing for a text that is not JSON, or is nested absurdly deep.
std::optional<Json> parseJson(std::string_view text);

/// Compact JSON with numbers in their shortest form (4, never 4.0) and NaN as null. Use it in place of dump().
std::string toJsonText(const Json& value);

// Outside data is read through the functions below. None of them throws.

/// The member, or null when it is absent or `object` is no object.
const Json& member(const Json& object, std::string_view name);

/// The same along a path: `member(answer, "update", "user", id)`.
template<class... Names>
const Json& member(const Json& object, std::string_view name, std::string_view next, const Names&... rest)
{
    return member(member(object, name), next, rest...);
}

/// The member itself, for changing it in place; nullptr when it is absent.
Json* findMember(Json& object, std::string_view name);
/// The same for reading: one look-up where hasMember() and member() would take two.
const Json* findMember(const Json& object, std::string_view name);

/// The member, for writing: it is added as null when absent, and `object` becomes an object if it is anything else.
Json& ensureMember(Json& object, std::string_view name);

/// Sets each member as `object[name] = value` would, in order, and in time linear in both. Filling an object member by
/// member looks each name up among all before it, which a large object, such as one keyed by id, cannot afford.
void setMembers(Json& object, std::vector<std::pair<std::string, Json>> members);
/// The same with the members of another object, as `update` would.
void setMembers(Json& object, Json members);

/// True also for a member that is null.
bool hasMember(const Json& object, std::string_view name);

/// The element, or null when there is none or `list` is no list.
const Json& element(const Json& list, std::size_t index);

/// The elements of a list; none for anything else.
const Json::array_t& elements(const Json& list);

/// The members of an object by name, or the elements of a list by "0", "1"...; none for anything else.
/// They refer into `value`.
std::vector<std::pair<std::string, const Json&>> entries(const Json& value);

/// Calls `visit(name, value)` for each of the entries, in their order, without a copy of an object's names.
template<class Visit>
void forEachEntry(const Json& value, Visit&& visit)
{
    if (value.is_object()) {
        for (const auto& [name, item] : value.get_ref<const Json::object_t&>())
            visit(name, item);
    } else if (value.is_array()) {
        std::size_t index = 0;
        for (const auto& item : value.get_ref<const Json::array_t&>())
            visit(std::to_string(index++), item);
    }
}

/// False for null, false, 0, NaN and "". Lists and objects are truthy even when empty.
bool isTruthy(const Json& value);

/// Null equals only null. Texts compare as texts; a number, a text and a boolean compare by their numeric values.
/// A list or an object equals only itself, not a copy. NaN equals nothing.
bool looselyEqual(const Json& a, const Json& b);

/// "" for null, the shortest form of a number, "true" or "false", and the JSON text of a list or an object.
std::string toText(const Json& value);

/// 0 for null and "", 0 or 1 for a boolean, and NaN for whatever is no number.
double toNumber(const Json& value);

/// The whole part of toNumber(), wrapped into 32 bits; 0 for NaN and the infinities.
std::int32_t toInt32(const Json& value);

/// A value as text; "" when it is null, a list or an object.
std::string plainText(const Json& value);

/// A member as text; "" when it is absent, null, a list or an object.
std::string textAt(const Json& object, std::string_view name);

/// A member as a number; 0 when it is absent or no finite number.
double numberAt(const Json& object, std::string_view name);

inline std::int32_t intAt(const Json& object, std::string_view name)
{
    return toInt32(member(object, name));
}
inline bool flagAt(const Json& object, std::string_view name)
{
    return isTruthy(member(object, name));
}

/// The elements of a list as texts.
std::vector<std::string> toTexts(const Json& list);

/// Null for an empty text, which then stays off the wire.
Json textOrNull(std::string_view text);

}

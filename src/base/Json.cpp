#include "base/Json.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace ombrix {

namespace {

/// Copying and writing are recursive, so the depth of what comes from outside is bounded.
constexpr int MAX_DEPTH = 100;

const Json& null()
{
    static const Json value;
    return value;
}

bool isNestedTooDeep(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\' ? 1 : 0;
        else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

/// A text as the library writes it, which needs no escape where it is plain printable ASCII: most names and values.
void writeText(std::string& out, const std::string& text)
{
    if (std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; })) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

template<class Number>
void writeInteger(std::string& out, Number number)
{
    std::array<char, std::numeric_limits<Number>::digits10 + 3> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

void writeJson(std::string& out, const Json& value)
{
    if (value.is_structured()) {
        out += value.is_object() ? '{' : '[';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (entry != value.begin())
                out += ',';
            if (value.is_object()) {
                writeText(out, entry.key());
                out += ':';
            }
            writeJson(out, *entry);
        }
        out += value.is_object() ? '}' : ']';
    } else if (value.is_number_float()) {
        const auto number = value.get<double>();
        out += std::isfinite(number) ? numberToText(number) : "null";
    } else if (value.is_string()) {
        writeText(out, value.get_ref<const Json::string_t&>());
    } else if (value.is_number_unsigned()) {
        writeInteger(out, value.get<Json::number_unsigned_t>());
    } else if (value.is_number_integer()) {
        writeInteger(out, value.get<Json::number_integer_t>());
    } else {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

/// Sets each of `members` in `object`, in order, and makes it an object if it is none.
template<class Members>
void setEach(Json& object, Members members)
{
    if (!object.is_object())
        object = Json::object();
    auto& own = object.get_ref<Json::object_t&>();
    std::unordered_map<std::string, std::size_t> places;
    places.reserve(own.size() + members.size());
    for (std::size_t place = 0; place < own.size(); ++place)
        places.try_emplace((own.begin() + static_cast<std::ptrdiff_t>(place))->first, place);
    for (auto& [name, value] : members) {
        if (const auto [place, isNew] = places.try_emplace(name, own.size()); isNew)
            own.Container::emplace_back(name, std::move(value));
        else
            (own.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
    }
}

/// Builds the value that a parse describes. An answer may hold an object of thousands of members, keyed by id, and
/// the library's own parse looks each new member up among those before it; this one appends it, and settles
/// duplicates once the object is complete: the last value wins, in the place of the first.
class ValueBuilder {
public:
    Json take() { return std::move(_root); }

    // clang-format off
    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return put(value); }
    bool string(Json::string_t& value) { return put(std::move(value)); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }
    // clang-format on

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object()
    {
        settleDuplicates(*_open.back());
        _open.pop_back();
        return true;
    }
    bool end_array()
    {
        _open.pop_back();
        return true;
    }

    bool key(Json::string_t& name)
    {
        auto& members = _open.back()->get_ref<Json::object_t&>();
        members.Container::emplace_back(std::move(name), nullptr);
        _slot = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool put(Json value)
    {
        place() = std::move(value);
        return true;
    }

    bool open(Json value)
    {
        // A value stays where it is until it is complete, since its parent grows only after that.
        _open.push_back(&(place() = std::move(value)));
        return true;
    }

    /// Where the next value goes: the root, the end of the open array, or the member just named.
    Json& place()
    {
        if (_open.empty())
            return _root;
        if (auto& parent = *_open.back(); parent.is_array())
            return parent.get_ref<Json::array_t&>().emplace_back();
        return *_slot;
    }

    static bool hasDuplicates(const Json::object_t& members)
    {
        if (members.size() <= FEW_MEMBERS) {
            for (auto member = members.begin(); member != members.end(); ++member) {
                if (std::any_of(
                        members.begin(), member, [&](const auto& other) { return other.first == member->first; }))
                    return true;
            }
            return false;
        }
        std::unordered_set<std::string_view> seen;
        seen.reserve(members.size());
        return std::ranges::any_of(members, [&](const auto& member) { return !seen.insert(member.first).second; });
    }

    static void settleDuplicates(Json& object)
    {
        if (!hasDuplicates(object.get_ref<const Json::object_t&>()))
            return;
        auto members = std::move(object.get_ref<Json::object_t&>());
        object = Json::object();
        setEach(object, std::move(members));
    }

    static constexpr std::size_t FEW_MEMBERS = 8;

    Json _root;
    std::vector<Json*> _open;
    Json* _slot = nullptr;
};

}

std::optional<Json> parseJson(std::string_view text)
{
    if (isNestedTooDeep(text))
        return std::nullopt;
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder))
        return std::nullopt;
    return builder.take();
}

std::string toJsonText(const Json& value)
{
    std::string text;
    writeJson(text, value);
    return text;
}

const Json& member(const Json& object, std::string_view name)
{
    const auto found = object.find(name);
    return found == object.end() ? null() : *found;
}

void setMembers(Json& object, std::vector<std::pair<std::string, Json>> members)
{
    setEach(object, std::move(members));
}

void setMembers(Json& object, Json members)
{
    setEach(object, members.is_object() ? std::move(members.get_ref<Json::object_t&>()) : Json::object_t());
}

Json* findMember(Json& object, std::string_view name)
{
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

Json& ensureMember(Json& object, std::string_view name)
{
    if (!object.is_object())
        object = Json::object();
    return object[std::string(name)];
}

bool hasMember(const Json& object, std::string_view name)
{
    return object.contains(name);
}

const Json& element(const Json& list, std::size_t index)
{
    return list.is_array() && index < list.size() ? list[index] : null();
}

const Json::array_t& elements(const Json& list)
{
    static const Json::array_t none;
    return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
}

std::vector<std::pair<std::string, const Json&>> entries(const Json& value)
{
    std::vector<std::pair<std::string, const Json&>> all;
    if (value.is_structured()) {
        for (const auto& entry : value.items())
            all.emplace_back(entry.key(), entry.value());
    }
    return all;
}

bool isTruthy(const Json& value)
{
    if (value.is_string())
        return !value.get_ref<const std::string&>().empty();
    if (value.is_structured() || value.is_binary())
        return true;
    const double number = toNumber(value);
    return number != 0 && !std::isnan(number);
}

bool looselyEqual(const Json& a, const Json& b)
{
    if (a.is_null() || b.is_null())
        return a.is_null() && b.is_null();
    if (a.is_structured() || b.is_structured())
        return &a == &b;
    if (a.is_string() && b.is_string())
        return a == b;
    return toNumber(a) == toNumber(b);
}

std::string toText(const Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return numberToText(value.get<double>());
    return toJsonText(value);
}

double toNumber(const Json& value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string())
        return textToNumber(value.get_ref<const std::string&>());
    return value.is_null() ? 0 : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t toInt32(const Json& value)
{
    constexpr double WRAP = 4294967296.0;
    const double number = toNumber(value);
    return std::isfinite(number) ? static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, WRAP))) : 0;
}

std::string textAt(const Json& object, std::string_view name)
{
    const Json& value = member(object, name);
    return value.is_structured() ? std::string() : toText(value);
}

double numberAt(const Json& object, std::string_view name)
{
    const double number = toNumber(member(object, name));
    return std::isfinite(number) ? number : 0;
}

std::vector<std::string> toTexts(const Json& list)
{
    std::vector<std::string> texts;
    for (const Json& value : elements(list))
        texts.push_back(toText(value));
    return texts;
}

Json textOrNull(std::string_view text)
{
    return text.empty() ? Json() : Json(text);
}

}

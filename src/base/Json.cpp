#include "base/Json.h"

#include "base/Text.h"

#include <cmath>
#include <limits>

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

void writeJson(std::string& out, const Json& value)
{
    if (value.is_structured()) {
        out += value.is_object() ? '{' : '[';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (entry != value.begin())
                out += ',';
            if (value.is_object()) {
                writeJson(out, entry.key());
                out += ':';
            }
            writeJson(out, *entry);
        }
        out += value.is_object() ? '}' : ']';
    } else if (value.is_number_float()) {
        const auto number = value.get<double>();
        out += std::isfinite(number) ? numberToText(number) : "null";
    } else {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}

std::optional<Json> parseJson(std::string_view text)
{
    if (isNestedTooDeep(text))
        return std::nullopt;
    auto value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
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

#include "base/Json.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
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

bool hasDuplicates(const Json::object_t& members)
{
    constexpr std::size_t FEW_MEMBERS = 8;
    if (members.size() <= FEW_MEMBERS) {
        for (auto member = members.begin(); member != members.end(); ++member) {
            if (std::any_of(members.begin(), member, [&](const auto& other) { return other.first == member->first; }))
                return true;
        }
        return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(members.size());
    return std::ranges::any_of(members, [&](const auto& member) { return !seen.insert(member.first).second; });
}

/// An object whose members were appended as they came: the last of twins wins, in the place of the first.
void settleDuplicates(Json& object)
{
    if (!hasDuplicates(object.get_ref<const Json::object_t&>()))
        return;
    auto members = std::move(object.get_ref<Json::object_t&>());
    object = Json::object();
    setEach(object, std::move(members));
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

    Json _root;
    std::vector<Json*> _open;
    Json* _slot = nullptr;
};

/// Reads JSON a few times faster than the library's parse, which handles each character on its own: a player with many
/// contacts gets answers of megabytes. It takes what that parse takes, builds the same values, and leaves to it
/// whatever it is unsure of (a broken text, a number out of range, a byte-order mark), so that the library still
/// decides those.
class QuickReader {
public:
    /// What the open objects and lists hold so far, by depth. They become values once complete, at their size, and
    /// keep their room for the next of their depth; a thread keeps them from text to text, as most texts are small
    /// and making the lists anew would cost more than reading them.
    struct Scratch {
        std::deque<std::vector<std::pair<std::string, Json>>> members;
        std::deque<std::vector<Json>> items;

        /// Lets go of the room that a long text took.
        void trim()
        {
            constexpr std::size_t KEPT = 256;
            const auto trimOne = [](auto& list) {
                if (list.capacity() > KEPT)
                    std::exchange(list, {});
            };
            std::ranges::for_each(members, trimOne);
            std::ranges::for_each(items, trimOne);
        }
    };

    QuickReader(std::string_view text, Scratch& scratch)
        : _at(text.data())
        , _end(text.data() + text.size())
        , _members(scratch.members)
        , _items(scratch.items)
    {
    }

    /// Nothing when unsure.
    std::optional<Json> read()
    {
        Json value;
        if (_at != _end && static_cast<unsigned char>(*_at) == BYTE_ORDER_MARK)
            return std::nullopt;
        if (!readValue(value, 0))
            return std::nullopt;
        skipSpace();
        return _at == _end ? std::make_optional(std::move(value)) : std::nullopt;
    }

private:
    static constexpr unsigned char BYTE_ORDER_MARK = 0xEF;

    void skipSpace()
    {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t'))
            ++_at;
    }

    bool skipWord(std::string_view word)
    {
        if (static_cast<std::size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word)
            return false;
        _at += word.size();
        return true;
    }

    bool readValue(Json& value, int depth)
    {
        skipSpace();
        if (_at == _end)
            return false;
        switch (*_at) {
        case '{':
            return depth < MAX_DEPTH && readObject(value, depth + 1);
        case '[':
            return depth < MAX_DEPTH && readArray(value, depth + 1);
        case '"':
            value = Json::string_t();
            return readText(value.get_ref<Json::string_t&>());
        case 't':
            value = true;
            return skipWord("true");
        case 'f':
            value = false;
            return skipWord("false");
        case 'n':
            return skipWord("null");
        default:
            return readNumber(value);
        }
    }

    bool readObject(Json& value, int depth)
    {
        ++_at;
        auto& pending = scratch(_members, depth);
        skipSpace();
        if (_at != _end && *_at == '}') {
            ++_at;
            value = Json::object();
            return true;
        }
        while (true) {
            skipSpace();
            auto& [name, member] = pending.emplace_back();
            if (_at == _end || *_at != '"' || !readText(name))
                return false;
            skipSpace();
            if (_at == _end || *_at++ != ':')
                return false;
            if (!readValue(member, depth))
                return false;
            skipSpace();
            if (_at == _end)
                return false;
            if (*_at++ == '}')
                break;
            if (_at[-1] != ',')
                return false;
        }
        value = Json::object();
        auto& members = value.get_ref<Json::object_t&>();
        members.reserve(pending.size());
        for (auto& [name, member] : pending)
            members.Container::emplace_back(std::move(name), std::move(member));
        pending.clear();
        settleDuplicates(value);
        return true;
    }

    bool readArray(Json& value, int depth)
    {
        ++_at;
        auto& pending = scratch(_items, depth);
        skipSpace();
        if (_at != _end && *_at == ']') {
            ++_at;
            value = Json::array();
            return true;
        }
        while (true) {
            if (!readValue(pending.emplace_back(), depth))
                return false;
            skipSpace();
            if (_at == _end)
                return false;
            if (*_at++ == ']')
                break;
            if (_at[-1] != ',')
                return false;
        }
        value = Json::array_t(std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
        pending.clear();
        return true;
    }

    /// The list of a depth, emptied. A deque, as a deeper one may be added while it is in use.
    template<class Item>
    static std::vector<Item>& scratch(std::deque<std::vector<Item>>& lists, int depth)
    {
        const auto index = static_cast<std::size_t>(depth);
        if (lists.size() <= index)
            lists.resize(index + 1);
        lists[index].clear();
        return lists[index];
    }

    /// Plain runs are copied whole; only escapes are handled one by one.
    bool readText(std::string& text)
    {
        const char* run = ++_at;
        while (_at != _end) {
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                text.append(run, _at);
                ++_at;
                return true;
            }
            if (c == '\\') {
                text.append(run, _at);
                if (!readEscape(text))
                    return false;
                run = _at;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++_at;
            } else if (!skipCharacter()) {
                return false;
            }
        }
        return false;
    }

    /// A character of two to four bytes, which must be well formed UTF-8.
    bool skipCharacter()
    {
        const auto lead = static_cast<unsigned char>(*_at);
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        int length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (_end - _at < length)
            return false;
        for (int index = 1; index < length; ++index) {
            const auto next = static_cast<unsigned char>(_at[index]);
            if (next < low || next > high)
                return false;
            low = 0x80;
            high = 0xBF;
        }
        _at += length;
        return true;
    }

    bool readEscape(std::string& text)
    {
        if (_end - _at < 2)
            return false;
        const char kind = _at[1];
        _at += 2;
        constexpr std::string_view FROM = "\"\\/bfnrt";
        constexpr std::string_view TO = "\"\\/\b\f\n\r\t";
        if (const auto found = FROM.find(kind); found != std::string_view::npos) {
            text += TO[found];
            return true;
        }
        if (kind != 'u')
            return false;
        auto code = readCodeUnit();
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!skipWord("\\u"))
                return false;
            const auto second = readCodeUnit();
            if (second < 0xDC00 || second > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
        }
        return code <= 0x10FFFF && (appendCharacter(text, code), true);
    }

    /// Four hex digits; past the last code point when they are none.
    std::uint32_t readCodeUnit()
    {
        constexpr std::uint32_t NONE = 0x110000;
        if (_end - _at < 4)
            return NONE;
        std::uint32_t code = 0;
        const auto [end, error] = std::from_chars(_at, _at + 4, code, 16);
        if (error != std::errc() || end != _at + 4)
            return NONE;
        _at += 4;
        return code;
    }

    static void appendCharacter(std::string& text, std::uint32_t code)
    {
        const auto byte = [&](std::uint32_t bits) { text += static_cast<char>(bits); };
        if (code < 0x80)
            byte(code);
        else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    /// In the library's types: a whole number is unsigned unless it is negative, and a fraction or an exponent makes a
    /// double. One that fits none is left to the library.
    bool readNumber(Json& value)
    {
        const char* start = _at;
        const bool isNegative = *_at == '-';
        _at += isNegative ? 1 : 0;
        if (!skipDigits(true))
            return false;
        bool isWhole = true;
        if (_at != _end && *_at == '.') {
            ++_at;
            isWhole = false;
            if (!skipDigits(false))
                return false;
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            isWhole = false;
            if (_at != _end && (*_at == '+' || *_at == '-'))
                ++_at;
            if (!skipDigits(false))
                return false;
        }
        if (!isWhole) {
            double number = 0;
            const auto [end, error] = std::from_chars(start, _at, number);
            value = number;
            return error == std::errc() && end == _at && std::isfinite(number);
        }
        std::uint64_t magnitude = 0;
        const char* digits = start + (isNegative ? 1 : 0);
        if (std::from_chars(digits, _at, magnitude).ec != std::errc())
            return false;
        constexpr auto LEAST = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        if (!isNegative)
            value = magnitude;
        else if (magnitude <= LEAST)
            value
                = magnitude == LEAST ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
        else
            return false;
        return true;
    }

    /// At least one digit; in the whole part, no leading zero before another digit.
    bool skipDigits(bool isWholePart)
    {
        const char* first = _at;
        while (_at != _end && *_at >= '0' && *_at <= '9')
            ++_at;
        if (_at == first)
            return false;
        return !isWholePart || *first != '0' || _at == first + 1;
    }

    const char* _at;
    const char* _end;
    std::deque<std::vector<std::pair<std::string, Json>>>& _members;
    std::deque<std::vector<Json>>& _items;
};
}

std::optional<Json> parseJson(std::string_view text)
{
    // The quick reader goes no deeper than the library is let go; a long answer is not scanned twice.
    thread_local QuickReader::Scratch scratch;
    if (auto value = QuickReader(text, scratch).read()) {
        scratch.trim();
        return value;
    }
    // A read that gave up leaves what it had built so far in the lists, which would hold it until a later text.
    scratch = {};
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

const Json* findMember(const Json& object, std::string_view name)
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

std::string plainText(const Json& value)
{
    return value.is_structured() ? std::string() : toText(value);
}

std::string textAt(const Json& object, std::string_view name)
{
    return plainText(member(object, name));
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

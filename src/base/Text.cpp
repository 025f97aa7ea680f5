#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <limits>

namespace ombrix {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t END_OF_SURROGATES = 0xE000;

/// The smallest code point that needs that many continuation bytes.
constexpr std::array<char32_t, 4> SMALLEST_CODE_POINT = { 0, 0x80, 0x800, FIRST_SUPPLEMENTARY };

/// Takes one character off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const auto continuations = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (continuations < 1 || continuations > 3)
        return REPLACEMENT_CHARACTER;
    char32_t codePoint = lead & (0x3FU >> continuations);
    for (std::size_t i = 0; i < continuations; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT_CHARACTER;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = codePoint >= HIGH_SURROGATES && codePoint < END_OF_SURROGATES;
    const bool isValid
        = codePoint >= SMALLEST_CODE_POINT[continuations] && codePoint <= LAST_CODE_POINT && !isSurrogate;
    return isValid ? codePoint : REPLACEMENT_CHARACTER;
}

void appendCodePoint(std::string& text, char32_t codePoint)
{
    constexpr std::array<char32_t, 4> LEAD = { 0, 0xC0, 0xE0, 0xF0 };
    std::size_t continuations = 3;
    while (codePoint < SMALLEST_CODE_POINT[continuations])
        --continuations;
    text += static_cast<char>(LEAD[continuations] | codePoint >> (6 * continuations));
    while (continuations-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> (6 * continuations) & 0x3F));
}

locale_t unicodeLocale()
{
    static auto* const unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode;
}

/// How many bytes at the front are ASCII, read eight at a time: an answer of a server runs to megabytes.
std::size_t asciiLength(std::string_view bytes)
{
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    std::size_t length = 0;
    for (std::uint64_t word = 0; length + sizeof word <= bytes.size(); length += sizeof word) {
        std::memcpy(&word, bytes.data() + length, sizeof word);
        if ((word & HIGH_BITS) != 0)
            break;
    }
    while (length < bytes.size() && (bytes[length] & 0x80) == 0)
        ++length;
    return length;
}

std::string mapCase(std::string_view text, std::wint_t (*convert)(std::wint_t, locale_t))
{
    auto codePoints = toCodePoints(text);
    for (auto& codePoint : codePoints)
        codePoint = convert(codePoint, unicodeLocale());
    return fromCodePoints(codePoints);
}

}

std::u32string toCodePoints(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
        codePoints += takeCodePoint(text);
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        appendCodePoint(text, codePoint);
    return text;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t codePoint : toCodePoints(text)) {
        if (codePoint < FIRST_SUPPLEMENTARY) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(HIGH_SURROGATES + ((codePoint - FIRST_SUPPLEMENTARY) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATES + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::size_t utf16Length(std::string_view text)
{
    return toUtf16(text).size();
}

std::string utf16Substring(std::string_view text, std::size_t start, std::size_t count)
{
    std::string cut;
    std::size_t position = 0;
    for (const char32_t codePoint : toCodePoints(text)) {
        const auto end = position + (codePoint < FIRST_SUPPLEMENTARY ? 1 : 2);
        if (position >= start && end - start <= count)
            appendCodePoint(cut, codePoint);
        position = end;
    }
    return cut;
}

std::string firstCharacter(std::string_view text)
{
    return text.empty() ? std::string() : fromCodePoints(std::u32string(1, takeCodePoint(text)));
}

std::string toValidUtf8(std::string_view bytes)
{
    // Most text is valid, and most of it is ASCII: what is valid is copied as it stands, and only a faulty sequence is
    // written anew, as the replacement character.
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto ascii = asciiLength(bytes);
        text.append(bytes.substr(0, ascii));
        bytes.remove_prefix(ascii);
        if (bytes.empty())
            break;
        const auto rest = bytes;
        const char32_t codePoint = takeCodePoint(bytes);
        if (codePoint == REPLACEMENT_CHARACTER)
            appendCodePoint(text, codePoint);
        else
            text.append(rest.substr(0, rest.size() - bytes.size()));
    }
    return text;
}

std::string toLower(std::string_view text)
{
    return mapCase(text, towlower_l);
}

std::string toUpper(std::string_view text)
{
    return mapCase(text, towupper_l);
}

std::string trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

bool isBlank(std::string_view text)
{
    // The library counts no space that forbids a line break as white.
    static constexpr std::u32string_view NO_BREAK_SPACES = U"\u00A0\u2007\u202F";
    return std::ranges::all_of(toCodePoints(text), [](char32_t codePoint) {
        return iswspace_l(codePoint, unicodeLocale()) || NO_BREAK_SPACES.find(codePoint) != std::u32string_view::npos;
    });
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement)
{
    std::string result(text);
    if (const auto found = result.find(part); found != std::string::npos)
        result.replace(found, part.size(), replacement);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement)
{
    return join(split(text, part), replacement);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string numberToText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";

    const bool needsExponent = std::abs(number) >= 1e21 || std::abs(number) < 1e-6;
    std::array<char, 32> digits {};
    const auto format = needsExponent ? std::chars_format::scientific : std::chars_format::fixed;
    return { digits.data(), std::to_chars(digits.begin(), digits.end(), number, format).ptr };
}

double textToNumber(std::string_view text)
{
    const auto trimmed = trim(text);
    if (trimmed.empty())
        return 0;

    const char* first = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
    const char* last = trimmed.data() + trimmed.size();
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last && std::isfinite(number) ? number
                                                                        : std::numeric_limits<double>::quiet_NaN();
}

}

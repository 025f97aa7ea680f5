#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

// Texts are UTF-8. Lengths, cuts and sort order count UTF-16 units, as the back-ends and the phones do.

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);

/// Also the key by which texts are sorted.
std::u16string toUtf16(std::string_view text);

std::size_t utf16Length(std::string_view text);

/// The characters that lie wholly within `count` units from `start`.
std::string utf16Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// The first character, however many units it takes.
std::string firstCharacter(std::string_view text);

/// The text with every byte that is not UTF-8 replaced by U+FFFD.
std::string toValidUtf8(std::string_view bytes);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Without the ASCII white space at either end.
std::string trim(std::string_view text);

/// Holds nothing but white space, of any script; true for the empty text.
bool isBlank(std::string_view text);

inline bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Always gives at least one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The shortest form that reads back the same: "4", "0.1", "1234567890123456", "NaN".
std::string numberToText(double number);

/// The decimal number that the whole text spells, blanks aside; 0 for an empty text, NaN for anything else.
double textToNumber(std::string_view text);

}

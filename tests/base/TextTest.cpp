/*
 * Checks the text helpers on characters outside ASCII and on malformed bytes, and the URL helpers
 * on input that could change the shape of a form or path.
 */
#include "base/Text.h"

#include "base/Url.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter)
{
    const std::string text = "é😀日";
    // The emoji takes two UTF-16 units, the others one each. A cut after two units would split it,
    // so it is left out whole.
    EXPECT_EQ(utf16Length(text), 4);
    EXPECT_EQ(utf16Substring(text, 0, 2), "é");
    EXPECT_EQ(utf16Substring(text, 0, 3), "é😀");
    EXPECT_EQ(utf16Substring(text, 2), "日");
    // The order is by UTF-16 unit: the emoji starts with the surrogate D83D, below FFFD, though
    // its code point is higher.
    EXPECT_LT(toUtf16("😀"), toUtf16("\uFFFD"));
}

TEST(Text, ReplacesWhatIsNotUtf8)
{
    for (const auto* bytes : { "\x80", "\xE6\x97", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80" })
        EXPECT_EQ(toValidUtf8(std::string("a") + bytes + "z"), "a\uFFFDz");
    EXPECT_EQ(toValidUtf8("é😀日\uFFFD"), "é😀日\uFFFD");
    EXPECT_EQ(toValidUtf8("é\x80日\xE6\x97"), "é\uFFFD日\uFFFD");
    // Wherever a character or a faulty byte falls among long runs of ASCII, which are read several bytes at a time.
    const std::string ascii(21, 'a');
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        const auto before = ascii.substr(0, at);
        const auto after = ascii.substr(at);
        EXPECT_EQ(toValidUtf8(before + "\x80" + after), before + "\uFFFD" + after) << at;
        EXPECT_EQ(toValidUtf8(before + "日" + after), before + "日" + after) << at;
    }
}

TEST(Text, ChangesCaseBeyondAscii)
{
    EXPECT_EQ(toUpper("école привет"), "ÉCOLE ПРИВЕТ");
    EXPECT_EQ(toLower("ÄΩ"), "äω");
}

TEST(Text, BlanksOfEveryScriptAreNoText)
{
    for (const auto* blank : { "", " \t\n", "\u3000", "\u00A0\u202F" })
        EXPECT_TRUE(isBlank(blank)) << blank;
    for (const auto* text : { " a ", "\u3000あ", "\uFFFD", "\x80" })
        EXPECT_FALSE(isBlank(text)) << text;
}

TEST(Url, AFormSurvivesTheRoundTrip)
{
    const FormFields fields = { { "email", "a+b@example.com" }, { "text & more", "50% = 半分" }, { "empty", "" } };
    EXPECT_EQ(encodeForm({ fields[0] }), "email=a%2Bb%40example.com");
    EXPECT_EQ(decodeForm(encodeForm(fields)), fields);
    // A stray percent sign stays as it is, the empty field between the ampersands is dropped, and
    // a name without an equals sign gets an empty value.
    EXPECT_EQ(decodeForm("a=1+2%&&b"), (FormFields { { "a", "1 2%" }, { "b", "" } }));
}

TEST(Url, OutsideInputStaysOneSegment)
{
    EXPECT_EQ(encodePathSegment("../a?b#c"), "..%2Fa%3Fb%23c");
    // As segments these would vanish or step through the path, so they are refused, not encoded.
    for (const auto* text : { "", ".", ".." })
        EXPECT_FALSE(encodePathSegment(text));
}

}
}

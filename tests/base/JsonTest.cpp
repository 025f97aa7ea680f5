/*
 * Holds the project's JSON reader, writer and accessors to fixed rules, with the JSON library as
 * the yardstick wherever the two should agree. Texts are parsed and compared by dump and by type,
 * broken ones must yield nothing, and the lenient accessors and conversions are tried on values of
 * the wrong kind.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace ombrix {
namespace {

/// The type of each value, which a dump leaves out of whole numbers.
std::string typesIn(const Json& value)
{
    // A signed and an unsigned 7 dump alike, so types are compared as well. Each value closes with
    // a semicolon after its children, which keeps different nestings apart.
    auto types = std::to_string(static_cast<int>(value.type()));
    if (value.is_structured()) {
        for (const auto& child : value)
            types += ' ' + typesIn(child);
    }
    return types + ';';
}

TEST(Json, WritesNumbersInTheirShortestFormAndKeepsTheOrderOfMembers)
{
    // A whole number stored as a double loses its fraction, NaN becomes null, and a byte that is
    // not UTF-8 becomes the replacement character.
    const Json value
        = { { "z", 4.0 }, { "id", 6473924464345088.0 }, { "time", 1781092800.002 }, { "a", { NAN, "\xFF" } } };
    EXPECT_EQ(toJsonText(value), R"({"z":4,"id":6473924464345088,"time":1781092800.002,"a":[null,"�"]})");
}

TEST(Json, WritesTextsAndWholeNumbersAsTheLibraryDoes)
{
    // The explicit length keeps the zero byte inside the text, where a plain literal would end at
    // it.
    const Json texts = Json::array({ "plain", "", "a \"quote\" and a \\", "tab\tand\nline", std::string("nul\0x", 5),
        "\x7F", "caf\xC3\xA9 \xE6\x97\xA5", "broken \xC3(", "\x1F" });
    const Json numbers = Json::array({ 0, -1, 42, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::uint64_t>::max(), true, false, nullptr });
    for (const auto& value : { texts, numbers, Json { { "k\"ey", texts }, { "\xC3\xA9", numbers }, { "", 1 } } })
        EXPECT_EQ(toJsonText(value), value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

TEST(Json, RefusesBrokenAndBottomlessTexts)
{
    EXPECT_FALSE(parseJson("{\"a\":"));
    EXPECT_FALSE(parseJson(std::string(50'000, '[') + std::string(50'000, ']')));
    // Brackets inside a text do not count as depth, not even after an escaped quote.
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(500, '[') + '"'));
    // As deep as a text may go, and a step deeper, whichever reader takes it.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(100)));
    EXPECT_FALSE(parseJson(nested(101)));
    // A byte order mark in front does not lift the limit.
    EXPECT_FALSE(parseJson("\xEF\xBB\xBF" + nested(101)));
}

TEST(Json, ReadsWhatTheLibraryReadsAndLetsTheLastOfTwinMembersWinInThePlaceOfTheFirst)
{
    for (const auto* text : { R"({"b":[1,-2,3.5,"x",true,null,{},[]],"a":{"c":{"d":[{"e":18446744073709551615}]}}})",
             R"([{"a":1},[2,[3]],"4"])", "7", R"("text")", "[]", " \t\r\n{ \"a\" : [ 1 , 2 ] }\n",
             R"(["\"\\\/\b\f\n\r\t","\u00e9\u20ac\ud83d\ude00\u0000","é€😀",""])",
             "[-0,-7,0,18446744073709551616,-9223372036854775808,-9223372036854775809,1.5e3,2E-2,-0.0,1e-400]",
             "\xEF\xBB\xBF[1]" }) {
        SCOPED_TRACE(text);
        const auto value = parseJson(text);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->dump(), Json::parse(text).dump());
        // The types tell apart what a number became at the edges: 18446744073709551615 still fits
        // an unsigned whole number, while one more turns into a floating-point number.
        EXPECT_EQ(typesIn(*value), typesIn(Json::parse(text)));
    }
    EXPECT_EQ(parseJson(R"({"a":1,"b":2,"a":{"c":3}})")->dump(), R"({"a":{"c":3},"b":2})");

    // Past a handful of members the twins are found another way.
    std::string many = "{";
    // Ids 0 to 599 create the members and ids 600 to 999 overwrite the first 400 of them. So "0"
    // ends as 600 while "599" keeps 599, and the order stays that of first appearance.
    for (int id = 0; id < 1000; ++id)
        many += '"' + std::to_string(id % 600) + "\":" + std::to_string(id) + ',';
    // Turns the comma after the last member into the closing brace.
    many.back() = '}';
    const auto settled = *parseJson(many);
    ASSERT_EQ(settled.size(), 600);
    EXPECT_EQ(settled.begin().key(), "0");
    EXPECT_EQ(settled.at("0"), 600);
    EXPECT_EQ(settled.at("599"), 599);
    EXPECT_EQ(std::prev(settled.end()).key(), "599");

    for (const auto* broken : { "[1,]", R"({"a":1} x)", R"({"a" 1})", "", "{,}", R"({"a":1,})", "01", "1.", ".5", "-",
             "+1", "1e", "1e999", "tru", "nul", R"("\ud83d")", R"("\ude00")", R"("\x")", R"("\u12")", "\"\x01\"",
             "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"open", "[1 2]", "NaN" })
        EXPECT_FALSE(parseJson(broken)) << broken;
}

TEST(Json, SetsManyMembersAsOneByOneAndInOrder)
{
    Json object = *parseJson(R"({"a":1,"b":2})");
    setMembers(object, *parseJson(R"({"b":3,"c":4})"));
    std::vector<std::pair<std::string, Json>> more = { { "d", 5 }, { "a", 6 }, { "d", 7 } };
    // The list names "d" twice: the later 7 wins. "a" is overwritten where it stands, ahead of
    // "b".
    setMembers(object, std::move(more));
    EXPECT_EQ(toJsonText(object), R"({"a":6,"b":3,"c":4,"d":7})");

    Json text = "no object";
    // A target that is no object is replaced by one, even when there is nothing to set.
    setMembers(text, Json());
    EXPECT_EQ(toJsonText(text), "{}");
}

TEST(Json, ReadsAMissingOrWronglyTypedMemberAsEmpty)
{
    for (const auto* text : { "null", "7", "[1]", "{}", R"({"a":null})", R"({"a":{"b":1}})", R"({"a":[]})" }) {
        SCOPED_TRACE(text);
        const auto value = *parseJson(text);
        EXPECT_EQ(textAt(value, "a"), "");
        EXPECT_EQ(numberAt(value, "a"), 0);
        EXPECT_EQ(intAt(value, "a"), 0);
        EXPECT_TRUE(member(value, "a", "x", "y").is_null());
        // Elements come from arrays alone, so an object under "a" yields none either.
        EXPECT_TRUE(elements(member(value, "a")).empty());
    }
}

TEST(Json, ComparesLoosely)
{
    // Two texts are compared as they stand, but a text against a number is read as a number, and
    // so is true, as 1. An empty text counts as 0. Null equals only null, and two objects differ
    // even when their contents match.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { "5", R"("5.0")", true },
        { R"("5")", R"("5.0")", false },
        { "true", R"("1")", true },
        { "0", R"("")", true },
        { "null", "0", false },
        { "null", "null", true },
        { "0", R"("zero")", false },
        { "{}", "{}", false },
    };
    for (const auto& [a, b, areEqual] : cases)
        EXPECT_EQ(looselyEqual(*parseJson(a), *parseJson(b)), areEqual) << a << " and " << b;
}

TEST(Json, WrapsWholeNumbersInto32Bits)
{
    EXPECT_EQ(toInt32(-2.9), -2);
    // Blanks around the number are skipped, the fraction is cut towards zero, and the rest is
    // taken modulo 2 to the 32nd: 4294967297 leaves 1, and 1e300 is a multiple and leaves 0.
    EXPECT_EQ(toInt32(" 4294967297 "), 1);
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(1e300), 0);
}

}
}

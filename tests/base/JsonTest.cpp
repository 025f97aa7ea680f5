#include "base/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ombrix {
namespace {

TEST(Json, WritesNumbersInTheirShortestFormAndKeepsTheOrderOfMembers)
{
    const Json value
        = { { "z", 4.0 }, { "id", 6473924464345088.0 }, { "time", 1781092800.002 }, { "a", { NAN, "\xFF" } } };
    EXPECT_EQ(toJsonText(value), R"({"z":4,"id":6473924464345088,"time":1781092800.002,"a":[null,"�"]})");
}

TEST(Json, RefusesBrokenAndBottomlessTexts)
{
    EXPECT_FALSE(parseJson("{\"a\":"));
    EXPECT_FALSE(parseJson(std::string(50'000, '[') + std::string(50'000, ']')));
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(500, '[') + '"'));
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
        EXPECT_TRUE(elements(member(value, "a")).empty());
    }
}

TEST(Json, ComparesLoosely)
{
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
    EXPECT_EQ(toInt32(" 4294967297 "), 1);
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(1e300), 0);
}

}
}

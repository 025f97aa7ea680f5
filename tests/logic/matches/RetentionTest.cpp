/*
 * Checks the reminders planned for a player who has not logged in yet: when they are due, when
 * they end and how their texts differ on Android.
 */
#include "base/Text.h"
#include "support/GameTest.h"

namespace ombrix {

namespace {

using RetentionTest = GameTest;

TEST_F(RetentionTest, RemindersArePlannedOnceAndEndWithTheFirstLogIn)
{
    auto& planned = gameNatives.push->planned;
    // Ten minutes after the first start. Planning anew at the restart would move it by the five
    // seconds waited.
    const auto firstReminder = static_cast<std::int64_t>(START_TIME / 1000) + 600;
    EXPECT_EQ(planned.size(), 4U);
    EXPECT_TRUE(contains(planned.at(1000).message, "\uE51D"));

    wait(5000);
    restart();
    EXPECT_EQ(planned.at(1000).timestamp, firstReminder);

    startPlaying("ada");
    // Reminders have ids from 1000 up. Notifications with lower ids may stay.
    EXPECT_EQ(planned.lower_bound(1000), planned.end());
}

TEST_F(RetentionTest, AndroidGetsTheTextsWithoutPictures)
{
    device = android();
    switchProfile("other");
    // In UTF-8, 0xEE is the first byte of the characters U+E000 to U+EFFF, among them the picture
    // U+E51D. A brace would be an unfilled placeholder.
    for (const auto& [id, reminder] : gameNatives.push->planned)
        EXPECT_EQ(reminder.message.find_first_of("{\xEE"), std::string::npos) << reminder.message;
}

}

}

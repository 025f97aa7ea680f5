/*
 * Checks how the player's record moves between memory, the device and the server. Changes gather
 * in memory until a commit, or an update whose last argument is true, sends them. The tests delay,
 * fail or block these requests to show that a save neither loses changes made meanwhile nor
 * overwrites a record that was never fetched. Later ones cover the weekly tracking, the
 * interstitial counter and the daily tracking.
 */
#include "PlayerTest.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using UserProxyTest = PlayerTest;

TEST_F(UserProxyTest, AQuizIsSavedWholeAndSurvivesARestart)
{
    // The record holds fields that this quiz does not touch, which the save must carry along, and
    // a high score stored as a bare number, which must not beat the new 9000.
    const auto ada
        = startPlaying("ada", { { "categoryMax", { { "7", 2 } } }, { "albumId", "a1" }, { "highScore", 99'999 } });
    user().updateXpForCategory(7, "101");
    user().trackPlay(USA, "101", 7);
    user().setHighScore(9000, USA, "101");
    // An equal score does not replace the first one, so the saved destination and category stay
    // those of the first call.
    user().setHighScore(9000, FRANCE, "201");
    user().likeImage("photo");
    // The last argument sends the whole record, including the changes made by the calls above.
    user().updateXpForDestination(7, USA, true);
    settle();

    const Json saved = stored(ada, "user");
    EXPECT_EQ(toJsonText(saved["highScore"]), R"({"score":9000,"destination":"6473924464345088","category":"101"})");
    EXPECT_EQ(saved["categoryMax"]["7"], 2);
    EXPECT_EQ(saved["albumId"], "a1");
    EXPECT_FALSE(hasMember(saved, "hasSeenBot"));

    restart();
    EXPECT_EQ(user().getXpForCategory("101"), 7);
    EXPECT_THAT(user().getXpForDestinations(), ElementsAre(Pair(USA, 7)));
    EXPECT_THAT(user().getTrackedCategories(), ElementsAre(Pair("101", 1)));
    EXPECT_EQ(user().getTrackedImageGuessed(), 7);
    EXPECT_EQ(user().getWeeklyHighScore(), 9000);
    EXPECT_TRUE(user().isLikingImage("photo"));
}

TEST_F(UserProxyTest, ChangesMadeWhileASaveIsOnItsWaySurviveItsAnswerAndGoWithTheNext)
{
    const auto ada = startPlaying("ada");
    backend.setLatency(100);
    user().likeImage("photo");
    // This save leaves with 3 XP and the like. The next two calls change both before its answer
    // arrives after 100 ms, and that answer must not undo them: 3 and 4 make 7.
    user().updateXpForCategory(3, "101", true);
    user().updateXpForCategory(4, "101");
    user().unlikeImage("photo");
    wait(1000);
    EXPECT_EQ(user().getXpForCategory("101"), 7);
    EXPECT_FALSE(user().isLikingImage("photo"));

    backend.takeRequests();
    user().commitLikedImages();
    wait(1000);
    // The first commit has already sent everything, so this one has nothing to save and only one
    // request is counted.
    user().commitLikedImages();
    wait(1000);
    EXPECT_EQ(backend.requests("/models/set").size(), 1u);
    EXPECT_EQ(stored(ada, "user")["category"]["101"], 7);
}

TEST_F(UserProxyTest, ARecordThatCouldNotBeFetchedIsNeverSavedOverTheRealOne)
{
    const auto ada = signUpHere("ada");
    saveCustomModel(ada, "user", { { "tutoVersion", 1 }, { "category", { { "101", 500 } } } });
    backend.replaceAnswers({ "/models/get", LocalBackend::ALWAYS }, SERVER_TROUBLE);
    restart();
    // The player is known from the device, but the record with 500 XP could not be fetched. Saving
    // now would replace it with a nearly empty one.
    ASSERT_TRUE(user().isUserRegistered());

    backend.takeRequests();
    user().likeImage("photo");
    user().updateXpForCategory(3, "101", true);
    wait(1000);
    EXPECT_THAT(backend.requests("/models/set"), IsEmpty());

    backend.clearFaults();
    user().commitLikedImages();
    wait(1000);
    const Json saved = stored(ada, "user");
    // Once fetching works, the commit builds on the server's record. Its 500 XP stands without the
    // 3 gained meanwhile, while the like is added to it.
    EXPECT_EQ(saved["category"]["101"], 500);
    EXPECT_THAT(toTexts(saved["likedImages"]), ElementsAre("photo"));
}

TEST_F(UserProxyTest, ANewWeekKeepsNothingOfTheLastEvenWhenItsSaveFails)
{
    startPlaying("ada");
    user().trackPlay(USA, "101", 7);
    user().setHighScore(9000, USA, "101");
    user().commitLikedImages();
    settle();

    // The failure hits the save that empties the old week, so the server still holds the old
    // counts. The refresh at the end must not bring them back.
    backend.replaceAnswers({ "/models/set" }, SERVER_TROUBLE);
    user().setTrackingWeekId("2026-40");
    settle();
    user().trackPlay(FRANCE, "201", 2);
    user().commitLikedImages();
    settle();
    await(user().refresh());

    EXPECT_THAT(user().getTrackedDestinations(), ElementsAre(Pair(FRANCE, 1)));
    EXPECT_EQ(user().getWeeklyHighScore(), 0);
    // Only the weekly score starts again; the overall one outlasts the week.
    EXPECT_EQ(user().getHighScore(), 9000);
}

TEST_F(UserProxyTest, TheFirstWeekKeepsWhatWasPlayedBeforeItWasNamed)
{
    startPlaying("ada");
    user().setTrackingWeekId("");
    user().trackPlay(USA, "101", 7);
    user().setHighScore(9000, USA, "101");

    user().setTrackingWeekId("2026-40");
    EXPECT_THAT(user().getTrackedDestinations(), ElementsAre(Pair(USA, 1)));
    EXPECT_EQ(user().getTrackedImageGuessed(), 7);
    EXPECT_EQ(user().getWeeklyHighScore(), 9000);

    // Going from one named week to the next clears the counts, unlike the naming above.
    user().setTrackingWeekId("2026-41");
    EXPECT_THAT(user().getTrackedDestinations(), IsEmpty());
    EXPECT_EQ(user().getWeeklyHighScore(), 0);
}

TEST_F(UserProxyTest, TheInterstitialCounterStartsAgainPastTheOpeningEntries)
{
    startPlaying("ada", { { "iCount", 99'999 } });
    user().incrementInterstitialTurn();
    EXPECT_EQ(user().getInterstitialTurn(), 100'000);
    // Past 100,000 the counter goes back to 100 and not to 0, so a long-time player does not meet
    // the rules for the first entries again.
    user().incrementInterstitialTurn();
    EXPECT_EQ(user().getInterstitialTurn(), 100);
}

TEST_F(UserProxyTest, DailyTrackingComesOnceOnEachLocalDay)
{
    constexpr double HOUR = 3'600'000;
    startPlaying("ada");
    user().canDailyTrack();
    restart();
    EXPECT_FALSE(user().canDailyTrack());

    // The day is told by local time: with this offset it is still the tracked day, and one hour
    // more reaches the next.
    clock().setTimezoneOffset(-11 * 60);
    EXPECT_FALSE(user().canDailyTrack());
    clock().jumpCalendar(HOUR);
    EXPECT_TRUE(user().canDailyTrack());
    EXPECT_EQ(Game::instance().natives().storage->loadObject("user.txt")["track"], "11_5_2026");
}

}

}

/*
 * Checks when an opponent's move raises a banner on the phone, and what a tap on it, the passing
 * of time or a disabled service does. Ada plays in the real app while Bob exists only as an
 * account whose moves are posted straight to the server. A test calls startAda first, since the
 * other steps need the two players and their connection, then hands Bob the turn and lets him play
 * while the app is suspended, unfocused or in front.
 */
#include "phone/NotificationBanner.h"
#include "phone/Phone.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "support/AppTest.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

// Used where no banner should appear: with no event to wait for, the test can only let time pass
// and look.
constexpr double SETTLE_TIME = 3000;

/// Ada and Bob play a match, the one on her phone while the other one's moves are posted as his client would.
class NotificationsTest : public AppTest {
protected:
    void startAda()
    {
        _ada = startPlaying("ada");
        _bob = signUp("bob");
        _contact = connect(_bob, _ada.id);
    }

    /// Ada has set a quiz and passed the turn to Bob, who answers it and sets the next one.
    void adaPlaysAndWaits()
    {
        // The first post keeps the turn with Ada while she sets the quiz; the second adds her
        // answers and names Bob as next.
        post(_ada, _ada.id, { { "currentQuiz", quiz(1) } });
        post(_ada, _bob.id, { { "currentQuiz", quiz(1, { _ada }) } });
    }

    void bobPlays()
    {
        // Bob closes quiz 1 with both players' answers, opens quiz 2, and passes it on with his
        // own. The last of the three posts is the one that gives Ada the turn.
        post(_bob, _bob.id, { { "currentQuiz", nullptr }, { "previousQuiz", quiz(1, { _ada, _bob }) } });
        post(_bob, _bob.id, { { "currentQuiz", quiz(2) } });
        post(_bob, _ada.id, { { "currentQuiz", quiz(2, { _bob }) } });
    }

private:
    // Builds ten questions, and ten identical answers for each player given: quiz(1, { _ada }) has
    // photo1x0 to photo1x9 and ten entries under Ada's id. With no players the "answers" key is
    // absent.
    static Json quiz(int number, const std::vector<Player>& answeredBy = {})
    {
        Json quiz = { { "categoryId", "101" } };
        for (int i = 0; i < 10; ++i) {
            quiz["questions"].push_back({ { "id", fmt::format("photo{}x{}", number, i) } });
            for (const auto& player : answeredBy)
                quiz["answers"][player.id].push_back({ { "index", 0 }, { "time", 1000 } });
        }
        return quiz;
    }

    void post(const Player& player, const std::string& nextId, Json data)
    {
        // Stamped from the test's clock in whole seconds; the cast makes the JSON hold an integer.
        data["createdAt"] = static_cast<std::int64_t>(clock().nowInSeconds());
        succeed(
            player, "/game/update", { { "connectionId", _contact }, { "state", "turn_" + nextId }, { "data", data } });
    }

    Player _ada;
    Player _bob;
    std::string _contact;
};

TEST_F(NotificationsTest, AnOpponentsTurnShowsWhileTheAppIsAsideAndItsTapBringsTheListUpToDate)
{
    startAda();
    adaPlaysAndWaits();
    Phone::instance().suspend();
    bobPlays();
    until(NotificationBanner::NAME, [] { return shows(NotificationBanner::NAME); });
    EXPECT_TRUE(shows(saying("bob has played. Your turn!")));
    // The banner alone must not wake the app; the tap below does.
    EXPECT_FALSE(Application::instance().isActive());

    tap(NotificationBanner::NAME);
    until(saying("bob"));
    EXPECT_TRUE(Application::instance().isActive());
    EXPECT_FALSE(shows(NotificationBanner::NAME));
    until("the badge", [] { return Phone::instance().badge() == 1; });
}

TEST_F(NotificationsTest, ABannerGoesAwayByItselfAndLeavesTheHeaderToTheTaps)
{
    startAda();
    adaPlaysAndWaits();
    // Losing the window's focus is enough for a banner, without suspending the app.
    Phone::instance().setWindowFocused(false);
    bobPlays();
    until(NotificationBanner::NAME, [] { return shows(NotificationBanner::NAME); });
    Phone::instance().setWindowFocused(true);
    wait(NotificationBanner::SHOWN_TIME);
    EXPECT_FALSE(shows(NotificationBanner::NAME));
    // This point lies in the header that the banner had covered; the menu opens only if nothing is
    // left there to catch the tap.
    tap(Point { 40, 60 });
    until("the side menu", [] { return shows(saying("Settings")); });
}

TEST_F(NotificationsTest, WhileTheAppIsWatchedANotificationOnlyReachesIt)
{
    startAda();
    adaPlaysAndWaits();
    bobPlays();
    wait(SETTLE_TIME);
    EXPECT_FALSE(shows(NotificationBanner::NAME));
}

TEST_F(NotificationsTest, SwitchedOffTheGameStillFollowsTheMatches)
{
    // Written before startAda so that the app finds the service disabled when it starts.
    ASSERT_TRUE(files::write(phone.profileDirectory() / "settings.json", R"({"services": {"notifications": false}})"));
    startAda();
    adaPlaysAndWaits();
    Phone::instance().suspend();
    bobPlays();
    wait(SETTLE_TIME);
    EXPECT_FALSE(shows(NotificationBanner::NAME));
    Phone::instance().resume();
    until(saying("bob"));
    // Bob's move is in the list, yet the badge stays at 0, where the same move gives 1 with
    // notifications on.
    EXPECT_EQ(Phone::instance().badge(), 0);
}

}

}

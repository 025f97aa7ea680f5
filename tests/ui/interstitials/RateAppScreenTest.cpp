/*
 * Checks the prompt that asks for a rating: up to three stars lead to a feedback form, four or
 * five to the phone's store. The star buttons count from 0, so "star1" gives two stars. Tests open
 * the prompt either between turns or from the settings, which decides the screen it returns to,
 * and then read the results where they end up: the server's feedback table, the player's stored
 * data and the addresses given to the browser.
 */
#include "kivsdk/natives/IStorageManager.h"
#include "logic/Game.h"
#include "logic/proxy/UserProxy.h"
#include "phone/WebBrowser.h"
#include "server/Server.h"
#include "support/AppTest.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Long enough for the prompt or the form to stop, or for the farewell to end.
constexpr double STEP_TIME = 2500;

class RateAppScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ada = startPlaying("ada");
        WebBrowser::instance().opened.add(this, [this](const std::string& address) { opened.push_back(address); });
    }

    void open(bool fromSettings = false)
    {
        screens().showRateAppScreen(fromSettings);
        wait(STEP_TIME);
    }

    // The flag is kept under a name that contains the player's id, so it speaks for Ada alone. It
    // is read from storage, where the next prompt would find it.
    bool hasAnswered() const
    {
        return flagAt(
            Game::instance().natives().storage->loadObject("interstiatialData" + ada.id + ".txt"), "hasSeenRateApp");
    }

    // Asks the server's database directly, so an entry proves that the feedback arrived and was
    // kept.
    std::vector<std::tuple<int, std::string>> feedback()
    {
        return backend.server().core.db().all<int, std::string>("SELECT stars, text FROM feedback");
    }

    Player ada;
    /// By the browser.
    std::vector<std::string> opened;
};

TEST_F(RateAppScreenTest, TwoStarsPostTheTypedFeedbackAndThePromptMayReturn)
{
    open();
    EXPECT_TRUE(shows(saying("Are you enjoying the trip?")));
    tap("star1");
    wait(STEP_TIME);
    EXPECT_TRUE(shows("feedbackInput"));
    tap("feedbackInput");
    type("More cities, please");
    // A tap outside the field between typing and sending; the text has to outlast it.
    tap("improveTitle");
    tap("sendButton");
    // Lists the screens in the order in which they appear.
    EXPECT_THAT(screensDuring(STEP_TIME), ElementsAre("RateAppScreen", "PvpScreen")) << "the farewell leads on";
    EXPECT_THAT(feedback(), ElementsAre(std::tuple(2, std::string("More cities, please"))));
    EXPECT_FALSE(hasAnswered());
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RateAppScreenTest, FourOrFiveStarsOpenTheStoreAndEndThePromptsWhereverTheyWereOpened)
{
    for (const auto* star : { "star3", "star4" }) {
        for (const bool fromSettings : { false, true }) {
            SCOPED_TRACE(std::string(star) + (fromSettings ? " from the settings" : ""));
            open(fromSettings);
            tap(star);
            wait(100);
            EXPECT_EQ(screen(), fromSettings ? "SettingsScreen" : "PvpScreen");
            ASSERT_EQ(opened.size(), 1U);
            // Cuts the host off, so that the rest can be requested from the test's own server. An
            // address without "/store/" would make substr throw.
            const auto page = opened.back().substr(opened.back().find("/store/"));
            EXPECT_EQ(request({ .method = "GET", .target = page }).status, 200) << "the phone's store has the page";
            opened.clear();
        }
    }
    EXPECT_TRUE(hasAnswered());
    EXPECT_THAT(feedback(), IsEmpty());
}

TEST_F(RateAppScreenTest, AnUntouchedFieldSendsNoTextAndAClosingDuringTheFarewellLeadsOnOnce)
{
    // A new week holds the screen up while the matches load: the farewell plays on beneath the veil, and the
    // player may press Back as well.
    useDevice("android");
    startPlaying("ada_android");
    // A week other than the present one, which makes the weekly results due on the way home.
    UserProxy::instance().setTrackingWeekId("2000-1");
    backend.delayAnswers({ "/game/list", LocalBackend::ALWAYS }, STEP_TIME);
    open();
    tap("star0");
    wait(STEP_TIME);
    tap("sendButton");
    // Well within the farewell, so its end, the cross and Back can each try to leave the screen.
    wait(200);
    tap("closeButton");
    press(Key::Back);
    wait(2 * STEP_TIME);
    EXPECT_EQ(screen(), "WeeklyResultScreen");
    // One showing in all, although three things asked to move on.
    EXPECT_EQ(countLogged("Show screen - WeeklyResultScreen"), 1);
    EXPECT_THAT(feedback(), ElementsAre(std::tuple(1, std::string())));
}

TEST_F(RateAppScreenTest, AStarTappedBeforeThePromptStopsStillLeavesAWayOut)
{
    for (const bool fromSettings : { false, true }) {
        SCOPED_TRACE(fromSettings ? "from the settings" : "between turns");
        screens().showRateAppScreen(fromSettings);
        // Much shorter than STEP_TIME, so the star is tapped while the prompt is still moving.
        wait(400);
        tap("star2");
        wait(STEP_TIME);
        ASSERT_TRUE(shows("feedbackInput"));
        // The form has a different way out depending on where it was opened.
        tap(fromSettings ? "backButton" : "closeButton");
        wait(100);
        EXPECT_EQ(screen(), fromSettings ? "SettingsScreen" : "PvpScreen");
    }
    // Leaving the form sends nothing, not even the stars, and the prompt may come again.
    EXPECT_THAT(feedback(), IsEmpty());
    EXPECT_FALSE(hasAnswered());
}

}

}

/*
 * Plays the home screen, with its list of matches and its side menu, through touches on the stage
 * and a local backend. The helpers post matches straight to the server as Ada, so the app learns
 * of them only when it restarts or refreshes. Tests then find rows by their place from the top,
 * read their words and tap at fixed x positions. Time is part of the set-up: the age of a match
 * decides its order, whether it can be nudged and when it ends, so the order of clock jumps and
 * posts matters.
 */
#include "base/Lists.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "logic/controller/PvpController.h"
#include "logic/model/Pvp.h"
#include "logic/proxy/PvpProxy.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "ui/common/ElapsedTime.h"
#include "ui/home/PvpElementView.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Across a row, on the stage of a phone.
constexpr double PICTURE_X = 50;
constexpr double MIDDLE_X = 320;
constexpr double BUTTON_X = 550;

// Where the button is while the header rests; tapMovingMenuButton adds the header's offset to it.
constexpr Point MENU_BUTTON { 52, 48 };
/// The free edition's, on a phone of the design's width.
constexpr double BANNER_HEIGHT = 96;
// How far the header stands aside once the menu is fully open.
constexpr double MENU_WIDTH = 500;

class HomeScreenTest : public AppTest {
protected:
    // The contact id serves as the connection id in requests, and it is what an opened match's
    // connection reports as its id.
    struct Match {
        Player opponent;
        std::string contactId;
    };

    void SetUp() override
    {
        AppTest::SetUp();
        ada = startPlaying("ada");
    }

    /// A match of Ada's against a new player, in which it is her turn.
    Match startMatch(const std::string& name, const Json& data = Json::object())
    {
        const auto opponent = signUp(name);
        const Match match { opponent, connect(opponent, ada.id) };
        post(match, ada, data);
        return match;
    }

    // Hands the turn to the opponent by a second update, so the row starts among those that wait
    // for the other player.
    Match startMatchAndMove(const std::string& name, const Json& data = Json::object())
    {
        const auto match = startMatch(name, data);
        post(match, match.opponent, data);
        return match;
    }

    // Ada sends the update whoever is to move. The data comes by value because the time stamp is
    // added to it.
    void post(const Match& match, const Player& toMove, Json data = Json::object())
    {
        // Stamps are whole seconds, so without this jump two posts in a row could carry the same
        // one and the order of the rows would be open.
        clock().jumpCalendar(1000);
        data["createdAt"] = std::floor(clock().nowInSeconds());
        succeed(ada, "/game/update",
            { { "connectionId", match.contactId }, { "state", "turn_" + toMove.id }, { "data", data } });
    }

    // Restarts the app so that it loads what was posted behind its back. Zero seconds is a plain
    // restart; the jump comes first, so that the new run begins at the later time.
    void comeBackAfter(double seconds)
    {
        clock().jumpCalendar(seconds * 1000);
        restart();
        PvpController::instance().showPvpList();
        until("PvpScreen");
        wait(200);
    }

    /// Also those below the screen's edge, from the top down.
    static std::vector<Ref<PvpElementView>> rowViews()
    {
        // Children of other types turn to null in the cast and are dropped. The rest are sorted by
        // y, so that an index means a place on the screen and not a place among the children.
        auto views = mapped(find<Sprite>("PvpListView")->children(), &as<PvpElementView, DisplayObject>);
        std::erase(views, nullptr);
        sortBy(views, &PvpElementView::y);
        return views;
    }

    /// What each row says, apart from its score.
    static std::vector<std::string> rows()
    {
        return mapped(rowViews(), [](const Ref<PvpElementView>& row) {
            // The words sit in the row's last child, a clip. A button there keeps its caption as
            // its own last child; other parts count only if they are text fields. Name and caption
            // are joined, as in "bob: PLAY".
            const auto clip = as<Sprite>(row->children().back());
            std::string words;
            for (const auto& part : clip->children()) {
                const auto button = as<MovieClip>(part);
                const auto field = button && button->className().ends_with("Button")
                    ? as<TextField>(button->children().back())
                    : as<TextField>(part);
                if (field && field->name() != "score")
                    words += (words.empty() ? "" : ": ") + field->text();
            }
            return words;
        });
    }

    // Measured anew at each call, so the point follows scrolling and opened panels. An index
    // beyond the last row throws.
    static Point inRow(std::size_t index, double x) { return { x, rowViews().at(index)->stageBounds().center().y }; }

    void tapRow(std::size_t index, double x)
    {
        tap(inRow(index, x));
        wait(600);
    }

    // The way is a displacement: { -100, 10 } ends 100 to the left of the start and 10 below it.
    void swipeRow(std::size_t index, Point way)
    {
        const Point start = inRow(index, 400);
        drag(start, start + way, 100);
        wait(600);
    }

    void pull(double pixels) { drag({ MIDDLE_X, 480 }, { MIDDLE_X, 480 + pixels }, 600); }

    void pullToRefresh()
    {
        // 500 is far enough to refresh, while the test of the long pull shows that 250 is not.
        pull(500);
        wait(1500);
    }

    static Color pixelAt(Point point)
    {
        // The stage is drawn shifted by the negative point, which brings the wanted pixel to 0, 0
        // of a one-pixel picture. The picture starts in the stage's colour, so a spot where
        // nothing is drawn reads as background.
        const auto picture = make<BitmapData>(1, 1, Stage::instance().color());
        picture->draw(Stage::instance(), Matrix::translation(-point.x, -point.y));
        return picture->pixel(0, 0);
    }

    // Zero when the header is at rest, since its own x is then the middle of the stage.
    static double headerOffset() { return find("home.HomeHeader")->x() - MIDDLE_X; }

    static void tapMovingMenuButton()
    {
        const Point point = MENU_BUTTON + Point { headerOffset(), 0 };
        Stage::instance().touchDown(point);
        Stage::instance().touchUp(point);
    }

    Player ada;
};

TEST_F(HomeScreenTest, RowsShowWhoseTurnItIsWithThePlayersTurnsFirst)
{
    startMatch("expired");
    clock().jumpCalendar(11 * SECONDS_PER_DAY * 1000.0);
    startMatch("older");
    startMatchAndMove("idle");
    // The first match is now 13 days old and past its end, which comes after 12 days; "older" and
    // "idle" are two days old and still run.
    clock().jumpCalendar(2 * SECONDS_PER_DAY * 1000.0);
    const auto blocked = startMatchAndMove("blocked");
    succeed(ada, "/contact/id/" + blocked.contactId + "/block");
    startMatch("a_name_that_is_long");
    startMatchAndMove("waiting");
    comeBackAfter(1);

    // The player's turns come first, the newest on top. Among the others "idle" stands above the
    // newer "waiting" because it can be nudged. The long name is cut after 12 characters.
    EXPECT_THAT(rows(),
        ElementsAre("a_name_that_...: PLAY", "older: PLAY", "idle: NUDGE", "waiting: Their Turn", "blocked",
            "This game has ended"));

    // Empties the record of requests, so that the next check sees only what the taps cause.
    backend.takeRequests();
    tapRow(4, BUTTON_X);
    EXPECT_THAT(backend.requests("/game/"), IsEmpty());
    tapRow(2, BUTTON_X);
    EXPECT_THAT(backend.requests("/game/"), testing::Not(IsEmpty()));
    pullToRefresh();
    EXPECT_THAT(rows(), testing::Contains("idle: Their Turn"));

    drag({ MIDDLE_X, 1000 }, { MIDDLE_X, 500 }, 400);
    wait(1500);
    backend.takeRequests();
    tapRow(5, MIDDLE_X);
    EXPECT_EQ(rows().size(), 5U);
    EXPECT_THAT(backend.requests("/game/"), IsEmpty()) << "An expired match has been deleted already";
}

TEST_F(HomeScreenTest, ALongListShowsEveryMatchDownToItsEnd)
{
    std::vector<std::string> shown;
    Match first;
    for (int match = 0; match < 14; ++match) {
        const auto name = "player" + std::to_string(match);
        const auto started = startMatch(name);
        if (match == 0)
            first = started;
        // The newest match is listed first, so the expected rows grow at the front and player0
        // ends up last, in row 13.
        shown.insert(shown.begin(), name + ": PLAY");
    }
    comeBackAfter(0);
    EXPECT_EQ(rows(), shown);
    // While the list holds still, the rows are pictured, so that a flick brings in none that is still to draw.
    wait(500);
    // False means that the row had nothing left to draw.
    for (const auto& row : rowViews())
        EXPECT_FALSE(row->prepareBitmap()) << "not pictured yet";

    for (int flick = 0; flick < 3; ++flick) {
        drag({ MIDDLE_X, 1000 }, { MIDDLE_X, 300 }, 200);
        wait(1500);
    }
    // Only the y counts here. The last row has to have come onto the screen, or the tap below
    // would miss it.
    ASSERT_LT(inRow(13, 0).y, Stage::instance().stageHeight());
    tap(inRow(13, BUTTON_X));
    until("the match", [] { return PvpProxy::instance().getCurrentPvp() != nullptr; });
    EXPECT_EQ(PvpProxy::instance().getCurrentPvp()->game()->connection()->id(), first.contactId);
}

TEST_F(HomeScreenTest, TheBotsRowTurnsToPlayByItself)
{
    // In whole seconds, like the other stamps of a match.
    const double due = std::floor(clock().nowInSeconds()) + 30;
    startMatchAndMove("robot", { { "origin", Pvp::ORIGIN_BOT }, { "botTimestamp", due } });
    comeBackAfter(0);

    // Posting and restarting have used up some of the 30 seconds, so the wait is worked out from
    // the clock. It ends one second before the bot is due, and the next wait ends about one second
    // after.
    wait((due - 1 - clock().nowInSeconds()) * 1000);
    EXPECT_THAT(rows(), ElementsAre("robot: Their Turn"));
    wait(2010);
    EXPECT_THAT(rows(), ElementsAre("robot: PLAY"));
}

TEST_F(HomeScreenTest, ASwipeAndATapDeleteAMatchAndLeaveTheOthersTheirPlaces)
{
    const auto cleo = startMatch("cleo");
    const auto bob = startMatch("bob");
    comeBackAfter(0);

    swipeRow(0, { -100, 45 });
    EXPECT_NE(rowViews()[0]->state(), PvpElementView::DELETE) << "Too steep for a swipe";
    swipeRow(0, { -100, 10 });
    EXPECT_EQ(rowViews()[0]->state(), PvpElementView::DELETE);
    // In delete mode 150 to the right of the middle only calls the deletion off, while 151, used
    // below, deletes: the border lies between the two.
    tapRow(0, MIDDLE_X + 150);
    EXPECT_EQ(rowViews()[0]->state(), "myTurn");

    // Row 0 serves both times: bob is the newer match, and cleo moves up once he is gone. Exactly
    // one update, naming the right connection, shows that no other match was touched.
    for (const auto& match : { bob, cleo }) {
        backend.takeRequests();
        swipeRow(0, { -100, 0 });
        tapRow(0, MIDDLE_X + 151);
        ASSERT_EQ(backend.requests("/game/update").size(), 1U);
        EXPECT_EQ(backend.requests("/game/update")[0].field("connectionId"), match.contactId);
    }
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(HomeScreenTest, DeleteModeAndANudgeDoNotPassToAnotherMatch)
{
    startMatchAndMove("bob");
    // More than a day without a move, so that the row offers a nudge.
    comeBackAfter(SECONDS_PER_DAY + 5);
    // The nudge gets no answer and stays under way while the list changes. Matches posted by the
    // test still arrive, as cleo's does below.
    backend.dropRequests({ "/game/update", LocalBackend::ALWAYS });
    tapRow(0, BUTTON_X);
    swipeRow(0, { -100, 0 });
    pullToRefresh();
    EXPECT_EQ(rowViews()[0]->state(), PvpElementView::DELETE) << "It lasts for the same opponent";

    startMatchAndMove("cleo");
    clock().jumpCalendar((SECONDS_PER_DAY + 5) * 1000.0);
    pullToRefresh();
    EXPECT_THAT(rows(), ElementsAre("cleo: NUDGE", "bob: NUDGE"));
    EXPECT_EQ(rowViews()[0]->state(), "opponentTurnNudge");
    // The clip that slides aside in delete mode has to be back at 0, because bob had this place
    // while he was in that mode.
    EXPECT_EQ(rowViews()[0]->children().back()->x(), 0);
}

TEST_F(HomeScreenTest, ThePanelTellsOfTheLastQuizAndOpeningItEndsTheExpiryWarning)
{
    const auto bob = startMatch(
        "bob", { { "currentQuiz", { { "destinationId", "6473924464345088" }, { "categoryId", "101" } } } });
    say(bob.opponent, bob.contactId, "Your turn!");
    // Two hours before bob's match ends. His turn lies 11 days and 22 hours back, which the panel
    // rounds to "12 days ago".
    clock().jumpCalendar((12 * SECONDS_PER_DAY - 2 * SECONDS_PER_HOUR) * 1000.0);
    startMatchAndMove("cleo");
    comeBackAfter(0);
    EXPECT_TRUE(shows("chatBubbleNotification"));
    EXPECT_TRUE(shows("animatedDropDown"));

    tapRow(0, MIDDLE_X);
    EXPECT_EQ(textOf("timestampText"), "12 days ago");
    EXPECT_EQ(textOf("expiresText"), "Ends in 2 hours");
    EXPECT_EQ(textOf("chatButton.notificationNumber"), "1");
    const auto flag = find<MovieClip>("misc.RoundedFlag");
    // The flag comes from the destination id in the match's quiz data; cleo's match has no quiz
    // and so shows none.
    EXPECT_EQ(flag->currentFrame(), flag->frameOf("USA"));
    EXPECT_TRUE(shows("misc.RoundedIcons"));
    // Rows are 113 apart, and the open panel pushes the next one down by another 126.
    EXPECT_EQ(rowViews()[1]->y(), 113 + 126);

    // Opening the second panel closes the first, so this row returns to 113.
    tapRow(1, MIDDLE_X);
    EXPECT_EQ(textOf("timestampText"), "Now");
    EXPECT_FALSE(shows("expiresText"));
    EXPECT_FALSE(shows("misc.RoundedFlag"));
    EXPECT_EQ(rowViews()[1]->y(), 113);
    tapRow(1, MIDDLE_X);
    EXPECT_FALSE(shows("chatButton"));

    // The warning stays away after a restart too, so the opening of the panel is remembered beyond
    // one run.
    comeBackAfter(0);
    EXPECT_FALSE(shows("animatedDropDown"));
}

TEST_F(HomeScreenTest, ALongPullRefreshesAndTheListComesBackWhateverTheAnswer)
{
    startMatch("bob");
    comeBackAfter(0);
    const double restingY = inRow(0, 0).y;
    startMatch("cleo");

    pull(250);
    wait(1500);
    // Cleo's match is on the server already, so a single row shows that no refresh took place.
    EXPECT_EQ(rows().size(), 1U);

    // Longer than the 1500 that pullToRefresh waits, so the checks below meet the list while it is
    // still held down for the answer.
    backend.setLatency(2000);
    backend.replaceAnswers({ "/game/list", LocalBackend::ALWAYS }, "Try later", 500);
    pullToRefresh();
    EXPECT_TRUE(shows("home.PullToRefresh"));
    EXPECT_GT(inRow(0, 0).y, restingY + 100);
    wait(10'000);
    EXPECT_FALSE(shows("home.PullToRefresh"));
    EXPECT_EQ(inRow(0, 0).y, restingY);

    backend.setLatency(0);
    backend.clearFaults();
    pullToRefresh();
    EXPECT_THAT(rows(), ElementsAre("cleo: PLAY", "bob: PLAY"));
    EXPECT_EQ(inRow(0, 0).y, restingY);
}

TEST_F(HomeScreenTest, TheLastRowsPanelOpensOnWhiteAndARedrawBringsTheListBackToItsTop)
{
    // A short list and one longer than the screen.
    const std::vector<std::vector<std::string>> newcomers { { "bob", "cleo" }, { "dan", "eve", "fay", "gus", "hal" } };
    // The matches add up: two rows in the first round, seven in the second.
    for (const auto& names : newcomers) {
        for (const auto& name : names)
            startMatch(name);
        comeBackAfter(0);
        // Taken before any scrolling, as the place to which the redraw has to return the list.
        const double frameY = find("home.CloudPvpFrame")->stageBounds().y;
        const auto count = rowViews().size();

        drag({ MIDDLE_X, 900 }, { MIDDLE_X, 100 }, 300);
        wait(1500);
        tapRow(count - 1, MIDDLE_X);
        wait(1500);
        // Ten pixels above the banner, where a panel too short for the list's end would let the
        // background through.
        const Point aboveBanner { MIDDLE_X, Stage::instance().stageHeight() - BANNER_HEIGHT - 10 };
        EXPECT_EQ(pixelAt(aboveBanner), 0xFFFFFF) << count << " rows";

        // Redraws the list without a pull, while it is scrolled down and a panel is open.
        PvpController::PVP_REFRESHED_SIGNAL().dispatch();
        wait(1500);
        EXPECT_EQ(find("home.CloudPvpFrame")->stageBounds().y, frameY) << count << " rows";
    }
}

TEST_F(HomeScreenTest, TheSideMenuEndsInPlaceHoweverFastItIsToggledAndTheListGoesOnRefreshing)
{
    useDevice("android");
    ada = startPlaying("ada_on_android");
    wait(1000);
    // Each tap and each Back comes 50 ms after the last, while the header is still sliding. The
    // lone tap after the loop has to bring it to exactly MENU_WIDTH, without an offset left over
    // from the broken-off slides.
    for (int round = 0; round < 3; ++round) {
        tapMovingMenuButton();
        wait(50);
        press(Key::Back);
        wait(50);
    }
    tapMovingMenuButton();
    wait(500);
    EXPECT_EQ(headerOffset(), MENU_WIDTH);
    // Three openings in the loop and one after it.
    EXPECT_EQ(countLogged("sidemenu"), 4);
    EXPECT_EQ(textOf("dayNumber") + " " + textOf("hourNumber") + " " + textOf("minuteNumber"), "4 11 59")
        << "From Wednesday noon to Monday";
    wait(60'000);
    EXPECT_EQ(textOf("minuteNumber"), "58");

    // 606 across, on the strip of the home screen that stays visible beside the open menu.
    tap(Point { MENU_WIDTH + 106, 310 });
    wait(1000);
    EXPECT_EQ(screen(), "PvpScreen") << "A tap on the shop's button only closes the menu";
    EXPECT_EQ(headerOffset(), 0);
    EXPECT_FALSE(shows("settingsButton"));

    startMatch("bob");
    pullToRefresh();
    EXPECT_THAT(rows(), ElementsAre("bob: PLAY"));
    EXPECT_TRUE(Stage::instance().keyDown(Key::Back)) << "The key is the phone's again";
}

TEST_F(HomeScreenTest, TheSideMenuOpensFromTheScreensFirstFrame)
{
    PvpController::instance().showPvpList();
    // No frame is waited for between showing the list and this tap.
    tapMovingMenuButton();
    wait(500);
    EXPECT_EQ(headerOffset(), MENU_WIDTH);
    EXPECT_TRUE(shows("settingsButton"));
}

TEST_F(HomeScreenTest, PlayOpensTheTappedMatchAndIgnoresTapsMeanwhile)
{
    const auto cleo = startMatch("cleo");
    startMatch("bob");
    comeBackAfter(0);

    // Row 1 is cleo, the older match. The two taps that follow aim at another row and at the menu,
    // and neither may change what opens.
    tap(inRow(1, BUTTON_X));
    tap(inRow(0, PICTURE_X));
    tap(MENU_BUTTON);
    EXPECT_EQ(screen(), "PvpScreen");
    EXPECT_EQ(headerOffset(), 0);
    until("the match", [] { return PvpProxy::instance().getCurrentPvp() != nullptr; });
    EXPECT_EQ(PvpProxy::instance().getCurrentPvp()->game()->connection()->id(), cleo.contactId);
}

TEST_F(HomeScreenTest, APullDownShowsTheCoinsThatTheServerHolds)
{
    PvpController::instance().showPvpList();
    until("PvpScreen");
    EXPECT_EQ(textOf("coinHeader.coinAmount"), "100");
    // Spent on another phone, say.
    succeed(ada, "/shop/purchase", { { "store", "Local" }, { "receipt", { { "storeId", "category.102" } } } });
    const int coins = intAt(succeed(ada, "/user/" + ada.id + "/get")["purchasedItems"], "coins");
    // Had the purchase cost nothing, the old amount would pass the last check as well.
    ASSERT_LT(coins, 100);

    pullToRefresh();
    EXPECT_EQ(textOf("coinHeader.coinAmount"), std::to_string(coins));
}

}

}

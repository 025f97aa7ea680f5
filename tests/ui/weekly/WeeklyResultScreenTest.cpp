/*
 * Drives the weekly summary from a seeded week to the screens that the player sees. A test first
 * stores Ada's tracking and posts her matches under the same week, then moves the calendar to
 * Monday and restarts, which brings up the result screen. From there it reads texts, scrolls
 * through the panels, opens the list of opponents or catches what the share sheet receives. The
 * seeding has to come before the jump, and the panels have to be visited from top to bottom,
 * because the scrolling helpers swipe in one direction.
 */
#include "base/Lists.h"
#include "logic/Game.h"
#include "logic/controller/SettingsController.h"
#include "logic/model/GameRecord.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/qt/StagePainter.h"
#include "platform/symbols/MovieClip.h"
#include "support/AppTest.h"
#include "support/ShareSheetSpy.h"
#include "ui/common/PlayPageLink.h"
#include "ui/weekly/OpponentRowViews.h"
#include "ui/weekly/WeeklyViewModels.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Of the test catalogue.
constexpr auto USA = "6473924464345088";
constexpr auto FRANCE = "4828960579911680";

/// The week of the test's start, and the Monday that ends it.
constexpr auto LAST_WEEK = "2026-23";
// In milliseconds since the Unix epoch: 20,619 whole days, and so midnight UTC. It has to stay the
// Monday after LAST_WEEK, or the seeded week would not be the one that has just ended.
constexpr double NEXT_MONDAY = 1'781'481'600'000;

// The colour expected of a meter's track where no fill covers it.
constexpr QRgb MIST = 0xEEF7FA;

class WeeklyResultScreenTest : public AppTest {
protected:
    /// Ada's tracked week, before it ends.
    Player startTheWeek(const Json& tracking)
    {
        // The week's id and its tracking are stored together, so that the counts belong to
        // LAST_WEEK when the calendar moves on.
        return startPlaying(
            "ada", { { GameRecord::TRACKING_WEEK_ID, LAST_WEEK }, { GameRecord::WEEKLY_TRACKING, tracking } });
    }

    /// A match of Ada's against a new player, with the games that each won in the week.
    void playAgainst(const Player& ada, const std::string& name, int adaWins, int theirWins)
    {
        // Each call signs up another player, so the name must be new within the test. The scores
        // are keyed by player id, and the update is sent as Ada, with the turn left to her.
        const auto opponent = signUp(name);
        const auto contact = connect(opponent, ada.id);
        const Json week = { { ada.id, adaWins }, { opponent.id, theirWins } };
        succeed(ada, "/game/update",
            { { "connectionId", contact }, { "state", "turn_" + ada.id },
                { "data", { { "weeklyScores", { { LAST_WEEK, week } } } } } });
    }

    void crossMonday()
    {
        // The jump is the distance from the present clock, so it lands on Monday however long the
        // seeding took. The restart follows because the test expects the summary at a launch, not
        // in the middle of a session.
        clock().jumpCalendar(NEXT_MONDAY - clock().now());
        restart();
        until("WeeklyResultScreen");
    }

    /// Plays the first panel's entrance.
    void settleIn() { wait(1500); }

    /// What the share sheet got from a panel's share button.
    Ref<ShareSheetSpy> share(const std::string& panel)
    {
        // A new spy replaces the last one at each call, so every panel's picture and texts stay
        // apart in the sheet returned. It has to be in place before the tap, and the button in
        // view before it can be tapped.
        auto sheet = std::make_shared<ShareSheetSpy>();
        Game::instance().natives().nativeShare = sheet;
        scrollToPanel(panel);
        tap(panel + ".shareButton");
        return sheet;
    }

    /// Downwards, until the panel's share button or the target is in full view.
    void scrollToPanel(const std::string& panel) { scrollTo(drive::Target(panel + ".shareButton")); }

    // Each swipe moves the finger 400 up and then waits for the list to come to rest, so that the
    // next look sees final positions. After 12 swipes it gives up without failing; the caller's
    // next tap or expectation has to notice. A target above the view is not found, since no swipe
    // goes back.
    void scrollTo(const drive::Target& target)
    {
        for (int swipe = 0; swipe < 12 && !isInView(target); ++swipe) {
            drag({ 320, 900 }, { 320, 500 }, 300);
            wait(1500);
        }
    }

    // Full view means that both the upper and the lower edge lie within the current height; a
    // button cut off at the bottom does not count. The target's presence is asked first, as its
    // area is only looked up once it is there.
    static bool isInView(const drive::Target& target)
    {
        if (!shows(target))
            return false;
        const auto bounds = drive::Scene().get(target).area;
        return bounds.y >= 0 && bounds.bottom() <= UIUtils::currentHeight();
    }

    /// Each row as the list shows it: a group's head, or a name and its balance.
    static std::vector<std::string> rows()
    {
        // The walk goes down through nested sprites but stops at a head or a row, whose own
        // children are no entries. The entries are then sorted by their height on the stage, so
        // the result follows what the player reads from top to bottom and not the order of the
        // children.
        const auto list = find<Sprite>("WeeklyOpponentSummaryView")->childAt(2);
        std::vector<std::pair<double, std::string>> found;
        const std::function<void(const Sprite&)> walk = [&](const Sprite& sprite) {
            for (const auto& child : sprite.children()) {
                if (const auto head = as<OpponentAnchorView>(child))
                    found.emplace_back(head->stageBounds().y, head->model()->description());
                else if (const auto row = as<OpponentElementView>(child))
                    found.emplace_back(row->stageBounds().y,
                        row->model()->displayName() + " " + textIn(*row, "winsAmount", "lossAmount"));
                else if (const auto inner = as<Sprite>(child))
                    walk(*inner);
            }
        };
        walk(*as<Sprite>(list));
        sortBy(found, [](const auto& entry) { return entry.first; });
        return mapped(found, [](const auto& entry) { return entry.second; });
    }

    // Counts the pixels in the area that are not pure white. The right and lower edges are
    // exclusive: an area with x 30 and width 552 covers the columns 30 to 581.
    static int colouredPixels(const BitmapData& picture, const Rect& area)
    {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
                count += picture.pixel(x, y) != 0xFFFFFF;
        }
        return count;
    }

    // A row carries its balance in one of two fields, depending on its outcome. The first is
    // looked for and may be missing; then the second is read.
    static std::string textIn(const Sprite& row, const char* either, const char* other)
    {
        const auto form = as<Sprite>(row.childAt(0));
        const auto field = form->findChild<TextField>(either);
        return (field ? field : form->textField(other))->text();
    }
};

// The share button of each panel is tapped on the way down, and the sheets are compared together
// at the end. The restart at the close proves the "once": the same Monday now leads straight to
// the home screen.
TEST_F(WeeklyResultScreenTest, AfterTheWeekTheSummaryCountsItsGamesAndPlacesOnce)
{
    // France comes first in the catalogue, and so its category wins a tie.
    const auto ada = startTheWeek({ { "destinations", { { USA, 3 }, { FRANCE, 1 } } },
        { "categories", { { "101", 2 }, { "201", 2 }, { "102", 1 } } }, { "guessCount", 42 }, { "coins", 17 } });
    // Ada's wins add up to 5 + 3 + 1 + 0 = 9 and her losses to 2 + 3 + 4 + 0 = 9, which makes the
    // 18 games expected below. Eve's match without games adds nothing.
    playAgainst(ada, "bob", 5, 2);
    playAgainst(ada, "cleo", 3, 3);
    playAgainst(ada, "dan", 1, 4);
    playAgainst(ada, "eve", 0, 0);
    crossMonday();
    settleIn();

    EXPECT_EQ(textOf("backpackerTitle"), "Backpacker");
    EXPECT_EQ(textOf("gamesPlayed"), "Games played: 18");
    EXPECT_EQ(textOf("gamesWon"), "9 won");
    EXPECT_EQ(textOf("gamesLost"), "9 lost");
    const auto victories = share("topVictories");
    scrollToPanel("topCountry");
    EXPECT_TRUE(shows(saying("USA 3 games")));
    EXPECT_TRUE(shows(saying("FRANCE 1 game")));
    const auto countries = share("topCountry");
    scrollToPanel("topCategory");
    // Categories 101 and 201 tie at two games each, so this title shows which of them was chosen.
    EXPECT_EQ(textOf("countryCategory"), "ZOO - FRANCE");
    const auto category = share("topCategory");
    scrollToPanel("topCoins");
    EXPECT_EQ(textOf("coinAmount"), "17 coins");
    const auto coins = share("topCoins");
    scrollToPanel("topImages");
    EXPECT_EQ(textOf("imageAmount"), "42 photos");
    const auto images = share("topImages");
    // The sheet gets two texts, in this order: the plain message, and the same with the link to
    // the play page.
    for (const auto& sheet : { victories, countries, category, coins, images }) {
        ASSERT_NE(sheet->picture, nullptr);
        EXPECT_EQ(sheet->picture->width(), 612);
        EXPECT_THAT(sheet->bodies,
            ElementsAre("Check out my #Ombrix Summary! Guess world's iconic photos with me!",
                withPlayPageLink("Check out my #Ombrix Summary! Guess world's iconic photos with me!")));
    }

    // The white ground of the destinations' picture holds their flags.
    EXPECT_GT(colouredPixels(*countries->picture, { 30, 180, 552, 300 }), 5000);

    tap("exitButton");
    until("PvpScreen");
    restart();
    until("PvpScreen");
}

// The language is changed before the restart in crossMonday, so the choice also has to outlast
// that restart.
TEST_F(WeeklyResultScreenTest, InJapaneseTheWinsAndLossesReadAsAPair)
{
    const auto ada = startTheWeek(Json::object());
    playAgainst(ada, "bob", 2, 1);
    SettingsController::instance().changeCurrentLanguage("ja");
    crossMonday();
    settleIn();
    EXPECT_EQ(textOf("gamesWon"), "2勝");
    EXPECT_EQ(textOf("gamesLost"), "1敗");
}

// Within a group the wider margin comes first: Fay leads by 6 and Dan by 3, though Dan's match was
// made earlier. Each balance puts the opponent's wins before Ada's.
TEST_F(WeeklyResultScreenTest, TheOpponentsComeInGroupsAndTheBackKeyReturnsToTheSummary)
{
    useDevice("android");
    const auto ada = startTheWeek(Json::object());
    playAgainst(ada, "bob", 5, 2);
    playAgainst(ada, "cleo", 3, 3);
    playAgainst(ada, "dan", 1, 4);
    playAgainst(ada, "fay", 1, 7);
    crossMonday();
    settleIn();

    const std::vector<std::string> groups { "Beaten this week: 1", "bob 2 < 5", "Got the better of me: 2", "fay 7 > 1",
        "dan 4 > 1", "Neck and neck: 1", "cleo 3 : 3" };
    // The second visit catches rows that are left over or doubled when the list is opened again.
    for (int visit = 0; visit < 2; ++visit) {
        tap("opponentButton");
        until("WeeklyOpponentSummaryView");
        EXPECT_EQ(rows(), groups);
        press(Key::Back);
        until("topVictories");
    }
    press(Key::Back);
    until("PvpScreen");
}

// There is no settleIn here on purpose: both the drag and the back key have to fall into the
// entrance. The panel's height must be exactly the same before and after the drag.
TEST_F(WeeklyResultScreenTest, TheSummaryHoldsStillWhileItsFirstPanelEntersAndTheBackKeyLeavesAtOnce)
{
    useDevice("android");
    startTheWeek(Json::object());
    crossMonday();

    const auto top = [] { return find("topVictories")->stageBounds().y; };
    const double before = top();
    drag({ 320, 900 }, { 320, 300 }, 200);
    EXPECT_EQ(top(), before);

    press(Key::Back);
    until("PvpScreen");
}

// Without games the win bar is masked to half its width, and neither mark shows. The panels for
// country and category keep their headings but have no share button, so the test scrolls to the
// headings instead.
TEST_F(WeeklyResultScreenTest, AnEmptyWeekShowsWhatThereIsToShow)
{
    startTheWeek(Json::object());
    crossMonday();
    settleIn();

    EXPECT_EQ(textOf("gamesPlayed"), "Games played: 0");
    EXPECT_FALSE(shows("lossMark"));
    EXPECT_FALSE(shows("winMark"));
    const auto fill = find<MovieClip>("winBar");
    EXPECT_DOUBLE_EQ(fill->childAt(0)->mask()->width(), fill->width() / 2);
    // No game is no loss either: the half that the wins leave bare is the quiet track of every meter.
    const auto bar = fill->stageBounds();
    // A quarter of the way across is the middle of the left half, well away from the edge where
    // the fill begins.
    const QColor bare = grabStage().pixelColor(QPointF(bar.x + bar.width / 4, bar.center().y).toPoint());
    EXPECT_EQ(bare.name().toStdString(), QColor(MIST).name().toStdString());

    tap("opponentButton");
    until("WeeklyOpponentSummaryView");
    EXPECT_THAT(rows(), IsEmpty());
    // The list is left by a tap on the screen here, where the Android test uses the back key.
    tap({ 320, 48 });
    until("topVictories");

    scrollTo(saying("Where I Went Most"));
    EXPECT_FALSE(shows("topCountry.shareButton"));
    scrollTo(saying("My Favourite Category"));
    EXPECT_FALSE(shows("topCategory.shareButton"));
    EXPECT_FALSE(shows("countryCategory"));
}

}

}

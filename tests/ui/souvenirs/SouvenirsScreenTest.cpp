/*
 * Tests souvenirs from the stored counts to the grid, the detail card, the toast, the home badge,
 * the game service and the share sheet. Progress is either written to the server, and for the own
 * player picked up by a restart, or raised through the souvenir controller while the app runs.
 * Tiers won are then read from trophy frames and percentage fields, or from the achievements
 * panel. A last fixture tests the timing of achievement reports alone, against the test clock.
 */
#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/Game.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "logic/proxy/OpponentInfoProxy.h"
#include "managers/GameCenterManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "support/AppTest.h"
#include "support/ShareSheetSpy.h"
#include "ui/common/PlayPageLink.h"
#include "ui/souvenirs/AchievementReportSchedule.h"
#include "ui/souvenirs/SouvenirItemView.h"
#include "ui/souvenirs/SouvenirPresenter.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class SouvenirsScreenTest : public AppTest {
protected:
    // Writes to the server only. An app that is already running keeps the progress it has, so the
    // tests for the own player restart after this call.
    void saveProgress(const Player& player, const Json& progress)
    {
        succeed(player, "/models/set",
            { { "update", { { "souvenirProgress", { { player.id, { { "data", progress } } } } } } } });
    }

    void openGrid()
    {
        SouvenirController::instance().showSouvenirs(false);
        until("SouvenirsScreen");
        // Lets the screen's entrance finish, so that cells and header can be tapped where they
        // come to rest.
        wait(600);
    }

    // Finds a cell by the souvenir's base id, without the tier number: "champion", not
    // "champion0". It looks through the direct children of each container on the current screen
    // and skips whatever is not a sprite.
    static Ref<SouvenirItemView> cell(const std::string& id)
    {
        const auto screen = Stage::instance().child("screenLayer")->childAt(0);
        for (const auto& view : as<Sprite>(screen)->children()) {
            const auto container = as<Sprite>(view);
            for (const auto& child : container ? container->children() : std::vector<Ref<DisplayObject>>()) {
                if (const auto item = as<SouvenirItemView>(child); item && item->model()->baseId() == id)
                    return item;
            }
        }
        throw std::runtime_error("no cell for " + id);
    }

    /// The frames of a cell's or card's trophies, with 0 for one that is hidden.
    static std::vector<int> trophies(const Sprite& holder)
    {
        // The result keeps the order bronze, silver, gold, and the tests compare it position by
        // position.
        return mapped(std::vector<std::string> { "bronze", "silver", "gold" }, [&](const std::string& name) {
            const auto trophy = holder.child<MovieClip>(name);
            return trophy->isVisible() ? trophy->currentFrame() : 0;
        });
    }

    /// The texts of the three percentage fields, empty for a hidden one.
    static std::vector<std::string> percentages()
    {
        // Reads the card of the open detail, so a detail must be showing.
        const auto content = find<Sprite>("souvenirs.SouvenirOverlayView")->child<Sprite>("content");
        return mapped(std::vector<std::string> { "bronze", "silver", "gold" }, [&](const std::string& name) {
            const auto field = content->textField(name + "DetailPercentage");
            return field->isVisible() ? field->text() : "";
        });
    }

    // The title must lie within the visible part of the grid, so cells further down need a scroll
    // first.
    void openDetail(const std::string& title)
    {
        tap(saying(title));
        wait(400);
    }

    /// The souvenir of the tutorial, which every player has, is won at the first count.
    static void awardTheTutorial()
    {
        SouvenirController::instance().checkUserProgress();
        // Marks the tutorial's souvenir as seen, so that it does not add to the badge that a test
        // counts later.
        SouvenirController::instance().cleanSouvenirToSee();
    }

    // Counts the channels that carry the toast's sound. Channels of earlier toasts may still be
    // among them, so a test compares the number before and after.
    static int pings()
    {
        return static_cast<int>(std::ranges::count_if(SoundMixer::instance().channels(),
            [](const Ref<SoundChannel>& channel) { return channel->sound().name() == "SoundSouvenirPing"; }));
    }

    Player ada;
};

// The grid counts tiers without gaps from the first one up, and the detail shows the percentage of
// the first tier still to be won. A souvenir with all its tiers won shows no percentage.
TEST_F(SouvenirsScreenTest, TheGridCountsTiersFromTheFirstAndTheDetailShowsTheNextOne)
{
    useDevice("android");
    ada = startPlaying("ada");
    // Champion has its first and third tier but not the second, so just the first may count.
    // Living Barge has all three, and Flight School has the only one it offers.
    saveProgress(ada,
        { { "win", 15 }, { "coinsSpent", 5000 },
            { "souvenirObtained",
                { "flightSchool0", "champion0", "champion2", "livingBarge0", "livingBarge1", "livingBarge2" } } });
    restart();
    openGrid();

    // Souvenirs are counted, not tiers: each of the three has at least its first tier, although
    // six tiers are stored.
    EXPECT_EQ(textOf("souvenirProgressNumber"), "3/29");
    const auto lastCell = cell("foodie");
    EXPECT_EQ(lastCell->y(), 2360);
    EXPECT_EQ(lastCell->x(), 220);
    EXPECT_THAT(trophies(*cell("champion")), ElementsAre(3, 1, 1));
    EXPECT_THAT(trophies(*cell("livingBarge")), ElementsAre(3, 3, 3));
    // In the grid, frame 3 is a trophy won and frame 1 one still open. A souvenir with a single
    // tier uses the gold trophy and hides the others.
    EXPECT_THAT(trophies(*cell("flightSchool")), ElementsAre(0, 0, 3));
    // The lone trophy is moved to the middle place, where the silver one would stand.
    EXPECT_EQ(cell("flightSchool")->child("gold")->x(), cell("flightSchool")->child("silver")->x());

    openDetail("Champion");
    EXPECT_TRUE(shows(saying("Win quizzes against your opponents. Modesty is for later.")));
    // 15 wins make 30% of the 50 that the second tier asks for.
    EXPECT_THAT(percentages(), ElementsAre("", "30%", ""));
    press(Key::Back);
    wait(400);
    EXPECT_FALSE(shows("souvenirs.SouvenirOverlayView"));
    EXPECT_EQ(screen(), "SouvenirsScreen");

    // Each swipe moves up by 800, enough in all to reach the end of the grid. The long wait lets
    // the scrolling run out, so that the tap on the title does not meet a moving cell.
    for (int swipe = 0; swipe < 3; ++swipe)
        drag({ 320, 1000 }, { 320, 200 }, 200);
    wait(2000);
    openDetail("Flight School");
    const auto card = find<Sprite>("souvenirs.SouvenirOverlayView")->child<Sprite>("content");
    // On the card a trophy that has been won stands at frame 2, where the grid uses 3.
    EXPECT_THAT(trophies(*card), ElementsAre(0, 0, 2));
    EXPECT_THAT(percentages(), ElementsAre("", "", ""));
    tap({ 320, 1000 });
    wait(400);
    EXPECT_FALSE(shows("souvenirs.SouvenirOverlayView"));

    openDetail("Foodie");
    EXPECT_THAT(percentages(), ElementsAre("0%", "", ""));
    // The first press closes the detail and the second leaves the screen, with no pause between
    // them.
    press(Key::Back);
    press(Key::Back);
    until("PvpScreen");
}

// Spending 100 coins wins the first tier of Living Barge. The toast and its sound come at once,
// and the badge stays on the home screen until the grid has been visited.
TEST_F(SouvenirsScreenTest, ReachingATierRaisesTheToastAndTheHomeBadge)
{
    ada = startPlaying("ada");
    until("PvpScreen");
    awardTheTutorial();
    const int pingsBefore = pings();
    SouvenirController::instance().updateUserProgressionAfterPurchase(100);
    wait(300);
    EXPECT_TRUE(shows(saying("Living Barge")));
    EXPECT_EQ(pings(), pingsBefore + 1);

    // Shows the home screen again after the win, so that its badge is read in the new state.
    PvpController::instance().showPvpList();
    until("PvpScreen");
    EXPECT_EQ(textOf("souvenirButton.notificationBadge.notificationNumber"), "1");

    openGrid();
    // The cell's own mark is there on the visit that clears the home badge.
    EXPECT_NE(cell("livingBarge")->findChild("newBadge"), nullptr);
    tap({ 40, 48 });
    until("PvpScreen");
    wait(600);
    EXPECT_FALSE(shows("souvenirButton.notificationBadge.notificationNumber"));
}

// After 100 coins one tier is complete and the next stands at 10%, as 100 of 1000. A report that
// gave the finished tier's 100% to the others would unlock them too, so the panel must show
// "Unlocked" exactly once.
TEST_F(SouvenirsScreenTest, TheToastReportsOnlyTheTiersWon)
{
    ada = startPlaying("ada");
    until("PvpScreen");
    awardTheTutorial();
    auto& games = GameCenterManager::instance();
    games.authenticatePlayer();
    until("gameServicesSignIn.panel.signIn");
    tap("gameServicesSignIn.panel.signIn");
    wait(600);
    ASSERT_TRUE(games.activated());

    // The first of three tiers: it alone is complete, and the next two stand where the souvenir stands.
    SouvenirController::instance().updateUserProgressionAfterPurchase(100);
    wait(300);
    games.showAchievements();
    until("achievements.panel.done");
    const auto shown = texts();
    EXPECT_THAT(shown, IsSupersetOf({ "Living Barge, tier 1", "Living Barge, tier 2", "Unlocked", "10%" }));
    EXPECT_EQ(std::ranges::count(shown, "Unlocked"), 1);
    tap("achievements.panel.done");

    // The toast and the report look at the same win from two sides. For the toast the tier has
    // just been filled, with 0 trophies and 100%; for the report it is already won, with 1 trophy
    // and 10% of the next.
    SouvenirPresenter presenter;
    const auto toast = presenter.getPingSouvenir();
    EXPECT_EQ(toast->numberTrophiesObtained(), 0);
    EXPECT_EQ(toast->percentageCompletion(), 100);

    const auto reported = presenter.getPingSouvenirProgress();
    EXPECT_EQ(reported->baseId(), "livingBarge");
    EXPECT_EQ(reported->numberTrophiesObtained(), 1);
    EXPECT_EQ(reported->percentageCompletion(), 10);
}

// One count can complete several souvenirs, and the report must cover them all, not just the one
// whose toast shows first.
TEST_F(SouvenirsScreenTest, TwoSouvenirsWonAtOnceBothReachTheGameService)
{
    for (const auto* device : { "iphone", "android" }) {
        // Each device gets its own profile and player, so the second round does not start with the
        // first one's achievements.
        switchProfile(device);
        useDevice(device);
        ada = startPlaying(std::string("ada") + device);
        until("PvpScreen");
        awardTheTutorial();
        GameCenterManager::instance().authenticatePlayer();
        until("gameServicesSignIn.panel.signIn");
        tap("gameServicesSignIn.panel.signIn");

        // Ten wins and a hundred coins spent: the next count completes two souvenirs at once.
        saveProgress(ada, { { "win", 10 }, { "coinsSpent", 100 }, { "souvenirObtained", { "flightSchool0" } } });
        // The restart loads the counts just saved. The sign-in to the game service has to survive
        // it, which is asserted before anything is counted.
        restart();
        until("PvpScreen");
        ASSERT_TRUE(GameCenterManager::instance().activated()) << device;
        SouvenirController::instance().checkUserProgress();
        wait(300);
        GameCenterManager::instance().showAchievements();
        until("achievements.panel.done");
        const auto shown = texts();
        EXPECT_EQ(std::ranges::count(shown, "Unlocked"), 2) << device;
        // The tiers' names are checked on the iPhone alone; the number unlocked is checked on
        // both.
        if (std::string(device) == "iphone")
            EXPECT_THAT(shown, IsSupersetOf({ "Champion, tier 1", "Living Barge, tier 1" }));
        tap("achievements.panel.done");
    }
}

// Opened from the profile, the grid must lead back there and not to the home screen, even after a
// detail has been opened and shared.
TEST_F(SouvenirsScreenTest, TheGridOfTheOwnProfileSharesASouvenirAndLeadsBackToTheProfile)
{
    useDevice("android");
    ada = startPlaying("ada");
    saveProgress(ada, { { "win", 15 }, { "souvenirObtained", { "champion0" } } });
    restart();
    ProfileController::instance().displayUserProfile();
    until("ProfileScreen");
    wait(1500);
    tap("souvenirContainer");
    until("SouvenirsScreen");
    wait(600);

    // The spy takes the place of the native share sheet and keeps the picture and texts handed to
    // it.
    const auto sheet = std::make_shared<ShareSheetSpy>();
    Game::instance().natives().nativeShare = sheet;
    openDetail("Champion");
    // The share button in the header, tapped by its position.
    tap({ 600, 60 });
    wait(300);
    ASSERT_NE(sheet->picture, nullptr);
    const auto shared
        = withPlayPageLink("Look what I brought back from my travels on #Ombrix! Guess world's iconic photos with me!");
    // The sheet receives two texts, and both must be the same message with the link added.
    EXPECT_THAT(sheet->bodies, ElementsAre(shared, shared));
    // The share picture, at its own size, not the screen's.
    EXPECT_GT(sheet->picture->width(), 400);
    EXPECT_GT(sheet->picture->height(), 400);
    EXPECT_TRUE(shows("souvenirs.SouvenirOverlayView"));

    press(Key::Back);
    wait(400);
    EXPECT_EQ(screen(), "SouvenirsScreen");
    press(Key::Back);
    until("ProfileScreen");
}

// The share button must stop working as soon as the detail begins to close, not when it has gone.
TEST_F(SouvenirsScreenTest, ADetailThatIsClosingSharesNothing)
{
    useDevice("android");
    ada = startPlaying("ada");
    openGrid();
    const auto sheet = std::make_shared<ShareSheetSpy>();
    Game::instance().natives().nativeShare = sheet;

    openDetail("Champion");
    tap({ 320, 1000 });
    // Follows the closing tap without a wait, so it lands while the detail is still on its way
    // out.
    tap({ 600, 60 });
    wait(400);
    EXPECT_EQ(sheet->picture, nullptr);
    EXPECT_FALSE(shows("souvenirs.SouvenirOverlayView"));
}

// Another player's grid uses the same cells and card as the own one, but leaves out the game
// service's icon and ignores a tap where the share button would be.
TEST_F(SouvenirsScreenTest, AnOpponentsGridShowsTheirTiersAndSharesNothing)
{
    ada = startPlaying("ada");
    const auto bob = signUp("bob");
    // No restart is needed here, because bob's progress is fetched from the server further down.
    saveProgress(bob, { { "win", 20 }, { "souvenirObtained", { "champion0" } } });
    auto& souvenirs = SouvenirController::instance();
    const auto user = await(Kiv::userService().getUser(bob.id));
    // The opponent is set before the screen opens, so that the screen can name him in its title.
    OpponentInfoProxy::instance().setCurrentUser(user);
    souvenirs.showOpponentSouvenirs(await(souvenirs.getOpponentProgression(user)));
    until("OpponentSouvenirsScreen");
    wait(600);

    EXPECT_EQ(textOf("headerTitle"), "bob’s Souvenirs");
    EXPECT_EQ(textOf("souvenirProgressNumber"), "1/29");
    EXPECT_THAT(trophies(*cell("champion")), ElementsAre(3, 1, 1));
    EXPECT_FALSE(shows("souvenirs.GameCenterIcon"));

    openDetail("Champion");
    // 20 wins of the 50 for the second tier.
    EXPECT_THAT(percentages(), ElementsAre("", "40%", ""));
    tap({ 600, 60 });
    wait(400);
    EXPECT_EQ(popUpCount(), 0);
    EXPECT_TRUE(shows("souvenirs.SouvenirOverlayView"));
}

class AchievementReportScheduleTest : public PlatformTest { };

// The schedule keeps its state between calls, so each expectation depends on all the visits before
// it. Being signed out leads to a sign-in request at the second visit, and being signed in leads
// to two reports without delay, after which an interval must pass between reports.
TEST_F(AchievementReportScheduleTest, CountsSignedOutVisitsAndThenSpacesTheReports)
{
    using enum AchievementReportSchedule::Step;
    auto& schedule = AchievementReportSchedule::instance();
    EXPECT_EQ(schedule.visit(false), Nothing);
    EXPECT_EQ(schedule.visit(false), SignIn);
    EXPECT_EQ(schedule.visit(true), Report);
    EXPECT_EQ(schedule.visit(true), Report);
    // A signed-out visit between the reports neither asks for a sign-in nor lifts the wait that
    // follows.
    EXPECT_EQ(schedule.visit(false), Nothing);

    EXPECT_EQ(schedule.visit(true), Nothing);
    // The interval runs from the last report and not from zero, so the clock has to pass the plain
    // interval by a few units: 3 are too few, 4 are enough.
    clock().waitUntil(AchievementReportSchedule::REPORT_INTERVAL + 3);
    EXPECT_EQ(schedule.visit(true), Nothing);
    clock().waitUntil(AchievementReportSchedule::REPORT_INTERVAL + 4);
    EXPECT_EQ(schedule.visit(true), Report);
    // The report at interval + 4 began a new wait. Twice the interval is therefore 4 units short
    // of a full one, and twice the interval + 5 is 1 unit past it.
    clock().waitUntil(2 * AchievementReportSchedule::REPORT_INTERVAL);
    EXPECT_EQ(schedule.visit(true), Nothing);
    clock().waitUntil(2 * AchievementReportSchedule::REPORT_INTERVAL + 5);
    EXPECT_EQ(schedule.visit(true), Report);
}

}

}

/*
 * Walks new players through the tutorial and skips it at a different overlay each time. A table
 * pairs each overlay with the member function that does what the player would do there, and the
 * loop replays the rows before the one to be skipped. Each round then has to reach the home
 * screen, show the greeting for skippers and find the tutorial mode off.
 */
#include "logic/controller/SelectionController.h"
#include "logic/controller/TutorialController.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"

namespace ombrix {

namespace {

constexpr auto USA = "6473924464345088";
constexpr auto WILDLIFE = "101";
constexpr auto SKIPPED_GREETING = "No need for a briefing? Fine by me!*";

class TutorialTest : public AppTest {
public:
    /// Waits for the step, and gives it the tap that lets the player go on.
    void passStep(const std::string& overlay)
    {
        until(overlay);
        wait(500);
        tap(Point { 320, 600 });
        wait(3000);
    }

    void skipAt(const std::string& overlay)
    {
        until(overlay);
        wait(500);
        tap(Point { Stage::instance().stageWidth() - 60, 30 });
    }

    void chooseDestination()
    {
        // Calls the controller directly, so the test needs no position of a destination on the
        // screen.
        SelectionController::instance().onDestinationSelected(SelectionDBProxy::instance().getDestination(USA));
    }

    void chooseCategory()
    {
        SelectionController::instance().onCategorySelected(SelectionDBProxy::instance().getCategory(WILDLIFE));
    }

    void answerByButton() { tap("yesButton"); }
};

TEST_F(TutorialTest, SkipOnEveryVeiledStepLeadsHomeForGood)
{
    // Each step in the order of the match, with what the player does once its captain has spoken.
    const std::vector<std::pair<std::string, void (TutorialTest::*)()>> steps = {
        { "DestinationTutorialOverlay", &TutorialTest::chooseDestination },
        { "CategoryTutorialOverlay", &TutorialTest::chooseCategory },
        { "SwipeTutorialOverlay", &TutorialTest::answerByButton },
        { "TapTutorialOverlay", &TutorialTest::answerByButton },
        { "EndTutorialOverlay", nullptr },
    };

    // Round `skipped` passes that many steps before it skips: with 2, the destination and category
    // are chosen and the skip falls on the swipe overlay. The null action of the last row is never
    // called, as `step` stays below `skipped`, which is at most 4.
    for (std::size_t skipped = 0; skipped < steps.size(); ++skipped) {
        SCOPED_TRACE(steps[skipped].first);
        const auto name = "player" + std::to_string(skipped);
        switchProfile(name);
        startTutorial(name);
        for (std::size_t step = 0; step < skipped; ++step) {
            passStep(steps[step].first);
            (this->*steps[step].second)();
        }
        skipAt(steps[skipped].first);
        until("PvpScreen");
        until(saying(SKIPPED_GREETING));
        EXPECT_FALSE(TutorialController::instance().isInTutorialMode());
    }
}

}

}

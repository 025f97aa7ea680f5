/*
 * Drives two guide clips by scripts on their frames. The destination guide has two things to say
 * but hears a single tap, so goToNextStep() chooses where to resume from the frame reached so far.
 * The category guide halts for its tap, then leaves and places the hand. Both start the veil's
 * fade through exitTutorial() on their ending frame.
 */
#include "ui/tutorial/SelectionTutorialOverlays.h"

#include "logic/constant/AnalyticsConstants.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

namespace DestinationFrame {
constexpr int TITLE = 10;
constexpr int WELCOME = 34;
constexpr int WELCOME_READ = 180;
constexpr int PROMPT = 195;
constexpr int WELCOME_OVER = 203;
constexpr int WELCOME_LEAVES = 205;
constexpr int REQUEST = 228;
constexpr int WHISTLE = 231;
constexpr int REQUEST_SHOWN = 240;
constexpr int REQUEST_READ = 330;
constexpr int ENDING = 336;
}

namespace CategoryFrame {
constexpr int LEAVING = 124;
constexpr int ENDING = 125;
constexpr int HAND = 131;
}

constexpr double FIRST_CATEGORY_Y = 430;

}

DestinationTutorialOverlay::DestinationTutorialOverlay()
    : TutorialOverlay("tutorial.DestinationTutorial")
{
}

void DestinationTutorialOverlay::drawCaptain()
{
    using namespace DestinationFrame;
    _guide->setFrameScript(TITLE, this, [this] { say("WelcomeTextAnimation.tutorialTitle1", "WELCOME_LABEL"); });
    _guide->setFrameScript(
        WELCOME, this, [this] { say("instructionsAnimation.tutorialInstructions1", "TUTORIAL_WELCOME_DESC"); });
    // Sets only the prompt, without the halt that waitForTap() would add.
    askForTapAt(PROMPT);
    _guide->setFrameScript(REQUEST, this, &DestinationTutorialOverlay::askForDestination);
    // The base's draw() has already whistled once at the start. A tap that jumps to frame 240 or
    // later passes over this second whistle.
    _guide->setFrameScript(WHISTLE, this, [this] { playSound(); });
    _guide->setFrameScript(ENDING, this, [this] {
        exitTutorial();
        trackAction(AnalyticsConstants::END_TUTORIAL_DESTINATION);
    });
}

void DestinationTutorialOverlay::goToNextStep()
{
    using namespace DestinationFrame;
    // A tap at frame 100 goes to 240, one at 190 goes to 205 and plays on through the request, and
    // one at 250 goes to 330.
    if (_guide->currentFrame() < WELCOME_READ) {
        _guide->gotoAndPlay(REQUEST_SHOWN);
        // The jump to 240 passes over the script on frame 228, so the request's texts are set here
        // instead.
        askForDestination();
    } else {
        _guide->gotoAndPlay(_guide->currentFrame() < WELCOME_OVER ? WELCOME_LEAVES : REQUEST_READ);
    }
}

void DestinationTutorialOverlay::askForDestination() const
{
    say("chooseDestinationAnimation.tutorialInstructions2", "TUTORIAL_SELECT_DEST_DESC");
    say("selectDestinationAnimation.tutorialTitle2", "SELECT_DESTINATION_TITLE");
}

CategoryTutorialOverlay::CategoryTutorialOverlay()
    : TutorialOverlay("tutorial.CategoryTutorial")
{
}

void CategoryTutorialOverlay::drawCaptain()
{
    say("instructionAnimation.tutorialInstructions3", "TUTORIAL_SELECT_CAT_DESC");
    say("titleAnimation.tutorialTitle3", "TUTORIAL_SELECT_CAT_TITLE");
    waitForTap();
    _guide->setFrameScript(CategoryFrame::ENDING, this, [this] { exitTutorial(); });
    // The clip plays on after the fade has begun, and the hand is placed six frames later. At a
    // scale of 1.5 it goes 645 pixels down.
    _guide->setFrameScript(CategoryFrame::HAND, this, [this] {
        placeHand(FIRST_CATEGORY_Y * UIUtils::currentScale());
        trackAction(AnalyticsConstants::END_TUTORIAL_CATEGORY);
    });
}

void CategoryTutorialOverlay::goToNextStep()
{
    _guide->gotoAndPlay(CategoryFrame::LEAVING);
}

}

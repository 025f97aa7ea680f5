/*
 * Plays the farewell clip over the home screen and ends the tutorial as soon as it is drawn,
 * without waiting for a tap.
 */
#include "ui/tutorial/HomeScreenTutorialOverlay.h"

#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/TutorialController.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

constexpr int TEXT_FRAME = 41;
constexpr int SHORT_VERSION_FRAME = 144;

}

HomeScreenTutorialOverlay::HomeScreenTutorialOverlay(bool isShortVersion, bool hasSkippedTutorial)
    : TutorialOverlay("tutorial.HomeScreenTutorial")
    , _isShortVersion(isShortVersion)
    , _hasSkippedTutorial(hasSkippedTutorial)
{
}

void HomeScreenTutorialOverlay::draw()
{
    setTouchable(false);
    // The base's draw() is not called, so no veil or skip button is made, and exitTutorial(),
    // whose fade uses both, must not be called here.
    addChild(_guide);
    drawCaptain();
    if (!_isShortVersion)
        playSound();
    TutorialController::instance().endTutorial();
    trackAction(AnalyticsConstants::END_TUTORIAL);
}

void HomeScreenTutorialOverlay::drawCaptain()
{
    if (_hasSkippedTutorial) {
        // The short version starts at frame 144, already past this script on frame 41.
        _guide->setFrameScript(
            TEXT_FRAME, this, [this] { say("animatedText.tutorialInstructions", "TUTORIAL_HOME_SCREEN_DESC"); });
    }
    _guide->gotoAndPlay(_isShortVersion ? SHORT_VERSION_FRAME : 1);
}

}

/*
 * Runs three steps of the captain over the quiz. In each, drawCaptain() sets the texts and hangs
 * scripts on frames of the guide, and the tap reaches goToNextStep(), which jumps to the leaving
 * frames. A script on the ending frame then calls exitTutorial(), which starts the veil's fade.
 * The first two steps finish by placing the pointing hand, while the last hides its guide and
 * reports the tap through a future.
 */
#include "ui/tutorial/QuizTutorialOverlays.h"

#include "logic/constant/AnalyticsConstants.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

constexpr int LEAVING_FRAME = 123;
constexpr int SWIPE_ENDING_FRAME = 127;
constexpr int TAP_ENDING_FRAME = 125;

namespace FarewellFrame {
constexpr int LEAVING = 140;
constexpr int ENDING = 146;
constexpr int GONE = 155;
}

constexpr double LONG_TITLE_RISE = 20;
constexpr double TAP_HAND_HEIGHT = 400;
constexpr double HAND_FADE_STEP = 0.2;

void setTitle(const Ref<TextField>& title, std::string_view textId)
{
    // The text must be set before its lines are counted. The move is relative, so a second call on
    // a long title would raise it by another 20.
    TranslationManager::setText(title, textId);
    if (title->numLines() > 1)
        title->moveBy(0, -LONG_TITLE_RISE);
}

void whistle(bool wasAnswerWrong)
{
    SoundManager::instance().play(
        wasAnswerWrong ? SoundBundler::SoundCaptainWrongWhistle : SoundBundler::SoundCaptainAltWhistle);
}

}

SwipeTutorialOverlay::SwipeTutorialOverlay()
    : TutorialOverlay("tutorial.SwipeTutorial")
{
}

void SwipeTutorialOverlay::drawCaptain()
{
    say("instructionAnimation.tutorialInstructions4", "TUTORIAL_SWIPE_DESC");
    setTitle(_guide->textField("titleAnimation.tutorialTitle4"), "TUTORIAL_SWIPE_TITLE");
    waitForTap();
    _guide->setFrameScript(SWIPE_ENDING_FRAME, this, [this] {
        exitTutorial();
        placeHand(UIUtils::currentHeight() / 2);
        trackAction(AnalyticsConstants::END_TUTORIAL_SWIPE);
    });
}

void SwipeTutorialOverlay::playSound() const
{
    whistle(false);
}

void SwipeTutorialOverlay::goToNextStep()
{
    // Frame 123 lies past the halt that waitForTap() sets on frame 111, so the clip runs on to its
    // ending script, whether or not it had halted yet.
    _guide->gotoAndPlay(LEAVING_FRAME);
}

TapTutorialOverlay::TapTutorialOverlay(bool wasAnswerWrong)
    : TutorialOverlay("turorial.TapTutorial")
    , _wasAnswerWrong(wasAnswerWrong)
{
}

void TapTutorialOverlay::drawCaptain()
{
    say("textAnimation.tutorialInstructions", _wasAnswerWrong ? "TUTORIAL_TAP_BAD_DESC" : "TUTORIAL_TAP_GOOD_DESC");
    setTitle(_guide->textField("titleAnimation.tutorialTitle5"), "TUTORIAL_TAP_TITLE");
    waitForTap();
    _guide->setFrameScript(TAP_ENDING_FRAME, this, [this] {
        exitTutorial();
        // exitTutorial() only registers the fade, so the hand is already clear when the first step
        // adds to its alpha.
        _guide->child("handPick")->setAlpha(0);
        // With a height of 1280 and a scale of 1.5, the hand goes to 1280 - 400 * 1.5 = 680.
        placeHand(UIUtils::currentHeight() - TAP_HAND_HEIGHT * UIUtils::currentScale());
        trackAction(AnalyticsConstants::END_TUTORIAL_TAP);
    });
}

void TapTutorialOverlay::playSound() const
{
    whistle(_wasAnswerWrong);
}

void TapTutorialOverlay::goToNextStep()
{
    _guide->gotoAndPlay(LEAVING_FRAME);
}

void TapTutorialOverlay::fadeOutBackground()
{
    TutorialOverlay::fadeOutBackground();
    const auto hand = _guide->child("handPick");
    // Keeps pace with the veil: five steps of 0.16 use up its 0.8, while five of 0.2 bring the
    // hand from 0 to 1.
    hand->setAlpha(hand->alpha() + HAND_FADE_STEP);
}

EndTutorialOverlay::EndTutorialOverlay(bool wasAnswerWrong)
    : TutorialOverlay("tutorial.EndTutorial")
    , _wasAnswerWrong(wasAnswerWrong)
{
    _dismissed.abandon("a skip leaves the tutorial before the captain is sent off");
}

void EndTutorialOverlay::drawCaptain()
{
    say("textAnimation.tutorialInstructions",
        _wasAnswerWrong ? "TUTORIAL_QUIZ_END_BAD_DESC" : "TUTORIAL_QUIZ_END_GOOD_DESC");
    setTitle(_guide->textField("titleAnimation.tutorialTitle6"), "TUTORIAL_QUIZ_END_TITLE");
    // The drawing waits for the tap by itself.
    askForTapAt(PROMPT_FRAME);
}

void EndTutorialOverlay::playSound() const
{
    whistle(_wasAnswerWrong);
}

void EndTutorialOverlay::goToNextStep()
{
    // Both scripts are set before the jump to frame 140, so that the clip meets them at 146 and
    // 155.
    _guide->setFrameScript(FarewellFrame::ENDING, this, [this] { exitTutorial(); });
    _guide->setFrameScript(FarewellFrame::GONE, this, [this] {
        _guide->setVisible(false);
        stopListening();
        trackAction(AnalyticsConstants::END_QUIZ_TUTORIAL);
    });
    _guide->gotoAndPlay(FarewellFrame::LEAVING);
    // Completes while the captain is still leaving: the fade and the hiding of the guide come
    // later, from the scripts above.
    _dismissed.complete();
}

}

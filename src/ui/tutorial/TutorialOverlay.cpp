/*
 * Carries a tutorial step from its arrival on the stage to the end of its veil. init() ties draw()
 * and release() to the stage events. draw() builds the veil, the skip button and the guide, lets
 * the subclass fill the guide in drawCaptain(), and starts listening for a click one frame later.
 * onTap() skips the tutorial or calls goToNextStep(); the subclass calls exitTutorial() when its
 * clip is done, and the veil fades frame by frame.
 */
#include "ui/tutorial/TutorialOverlay.h"

#include "logic/Game.h"
#include "logic/controller/TutorialController.h"
#include "logic/manager/ITracker.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

constexpr double VEIL_ALPHA = 0.8;
constexpr double VEIL_FADE_STEP = 0.16;
constexpr double SKIP_BUTTON_MARGIN = 30;
constexpr double SKIP_ZONE_HEIGHT = 70;
constexpr double GUIDE_HEIGHT = 480;
constexpr int WAITING_FRAME = 111;

bool isInSkipZone(Point point)
{
    // Judged by position, since the overlay's children take no touches. At a width of 640 and a
    // scale of 2, the zone is x above 320 and y below 140.
    return point.x > UIUtils::currentWidth() / 2 && point.y < SKIP_ZONE_HEIGHT * UIUtils::currentScale();
}

}

TutorialOverlay::TutorialOverlay(std::string_view guideSymbol)
    : _guide(make<MovieClip>(guideSymbol))
{
}

void TutorialOverlay::init()
{
    setName("tutorial");
    once(Event::ADDED_TO_STAGE, this, &TutorialOverlay::draw);
    on(Event::REMOVED_FROM_STAGE, this, &TutorialOverlay::release);
}

void TutorialOverlay::stopAnimation()
{
    if (!_guide->findChild("handPick"))
        return;
    stopChildren(*_guide);
    setVisible(false);
}

void TutorialOverlay::draw()
{
    // Built from back to front: the veil, then the skip button, then the guide.
    _veil = add<Shape>(Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() });
    _veil->setAlpha(VEIL_ALPHA);
    drawSkipButton();
    positionCaptain();
    drawCaptain();
    playSound();

    // Drags are heard on the stage, and must neither scroll a list nor answer a photo through the veil.
    setTouchChildren(false);
    // Only DOWN is stopped here. CLICK must still rise to the stage, where onTap() hears it.
    on(TouchEvent::DOWN, this, [](TouchEvent& touch) { touch.stopPropagation(); });
    // Not yet: the tap that has led here may still be on its way up to the stage.
    once(Event::FRAME, this, &TutorialOverlay::listenForTap);
}

void TutorialOverlay::drawSkipButton()
{
    _skipButton = add<MovieClip>("tutorial.SkipButton");
    _skipButton->setScale(UIUtils::currentScale());
    _skipButton->setPosition(UIUtils::currentWidth() - _skipButton->width() - SKIP_BUTTON_MARGIN, SKIP_BUTTON_MARGIN);
    TranslationManager::setText(_skipButton->textField("skipText"), "TUTORIAL_SKIP");
}

void TutorialOverlay::positionCaptain()
{
    const double scale = UIUtils::currentScale();
    addChild(_guide);
    _guide->setScale(scale);
    _guide->setPosition(UIUtils::currentWidth() / 2, (UIUtils::currentHeight() - GUIDE_HEIGHT) / scale);
}

void TutorialOverlay::playSound() const
{
    SoundManager::instance().play(SoundBundler::SoundCaptainWhistle);
}

void TutorialOverlay::listenForTap()
{
    // The listener sits on the stage rather than on the overlay, so release() has to take it off
    // if no tap has come.
    Stage::instance().once(TouchEvent::CLICK, this, &TutorialOverlay::onTap);
}

void TutorialOverlay::onTap(const TouchEvent& touch)
{
    if (isInSkipZone(touch.stagePoint())) {
        TutorialController::instance().skipTutorial();
        return;
    }
    SoundManager::instance().play(SoundBundler::SoundClick);
    goToNextStep();
}

void TutorialOverlay::exitTutorial()
{
    setTouchable(false);
    on(Event::FRAME, this, &TutorialOverlay::fadeOutBackground);
}

void TutorialOverlay::fadeOutBackground()
{
    _skipButton->setVisible(false);
    // The clamp lets the alpha reach exactly 0, which the test below needs to end the fade, even
    // if rounding leaves a small remainder after five steps.
    _veil->setAlpha(std::max(0.0, _veil->alpha() - VEIL_FADE_STEP));
    if (_veil->alpha() == 0)
        off(Event::FRAME, this);
}

void TutorialOverlay::stopListening()
{
    Stage::instance().off(this);
}

void TutorialOverlay::release()
{
    // Covers a fade still running as well as a listenForTap() still pending, when the overlay
    // leaves within its first frame.
    off(Event::FRAME, this);
    stopListening();
    stopChildren(*this);
}

void TutorialOverlay::trackAction(const std::string& event)
{
    if (!TutorialController::instance().isInForcedTutorial())
        Game::instance().natives().tracker->logEvent(event);
}

void TutorialOverlay::say(std::string_view field, std::string_view textId) const
{
    TranslationManager::setText(_guide->textField(field), textId);
}

void TutorialOverlay::askForTapAt(int frame)
{
    _guide->setFrameScript(frame, this, [this] { say("tapAnimation.tapAnywhere", "TUTORIAL_TAP_TO_CONTINUE"); });
}

void TutorialOverlay::waitForTap()
{
    askForTapAt(PROMPT_FRAME);
    _guide->setFrameScript(WAITING_FRAME, this, [this] { _guide->stop(); });
}

void TutorialOverlay::placeHand(double screenY) const
{
    // The guide is scaled and shifted, so the height is converted to its own units. With the
    // guide's origin at 100 and a scale of 2, a screenY of 500 becomes 200.
    _guide->child("handPick")->setY(_guide->globalToLocal({ 0, screenY }).y);
}

}

/*
 * Runs a page through scripts on the frames of its timeline. The opening passes the picture and
 * text frames, where the derived page fills itself in, and then halts until the player acts.
 * close() jumps ahead to the closing animation, whose last frame leads on to the next screen.
 */
#include "ui/interstitials/InterstitialPage.h"

#include "logic/controller/InterstitialController.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int WAITING_FRAME = 101;
/// On the timelines of the two buttons.
constexpr int LEAVING_FRAME = 22;

constexpr double BUTTON_MARGIN = 25;
constexpr double CLOSE_MARGIN = 20;

}

InterstitialPage::InterstitialPage(std::string_view symbol)
    : InterstitialPage(symbol, Timeline {})
{
}

InterstitialPage::InterstitialPage(std::string_view symbol, Timeline timeline)
    : MovieClip(symbol)
    , _timeline(timeline)
{
}

void InterstitialPage::init()
{
    MovieClip::init();
    setFrameScript(_timeline.pictureFrame, this, &InterstitialPage::drawPicture);
    setFrameScript(_timeline.textsFrame, this, &InterstitialPage::drawTexts);
    setFrameScript(WAITING_FRAME, this, &InterstitialPage::awaitPlayer);
    // Taken from the symbol, so closing animations of different lengths all end here.
    setFrameScript(totalFrames(), this, &InterstitialPage::showNextScreen);
}

void InterstitialPage::showButton(std::string_view labelId, ButtonLook look)
{
    const auto button = clip("button");
    // Screen lengths are divided by the scale to get the page's own units. On a screen 1900 high,
    // with the page at y 0 and scale 2, a button 100 high goes to 950 - 25 - 100 = 825.
    button->setY(screenTop() + UIUtils::currentHeight() / scaleY() - BUTTON_MARGIN - button->height());

    button->child("buttonTextAnimation")->setTouchable(false);
    TranslationManager::setText(button->textField("buttonTextAnimation.buttonText"), labelId);
    // The values of ButtonLook are frame numbers, so their order must match the symbol.
    button->clip("buttonAnimation")->gotoAndStop(static_cast<int>(look));
    UIButtonUtils::registerButton(button->clip("buttonAnimation.face"));

    button->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        actionClicked();
    });
}

void InterstitialPage::awaitPlayer()
{
    stop();
    const auto closeButton = child("closeButton");
    // A page at y 100 with scale 2 has the screen's top edge at -50, which puts the button at -30.
    closeButton->setY(screenTop() + CLOSE_MARGIN);
    closeButton->setVisible(true);
    closeButton->setTouchChildren(false);
    closeButton->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        close();
    });
}

void InterstitialPage::close()
{
    // Comes first, so a second tap cannot start the closing animation over.
    setTouchable(false);
    gotoAndPlay(_timeline.closingFrame);
    playLeaving();
}

void InterstitialPage::playLeaving()
{
    clip("button")->gotoAndPlay(LEAVING_FRAME);
    clip("closeButton")->gotoAndPlay(LEAVING_FRAME);
}

void InterstitialPage::showNextScreen()
{
    stop();
    // Both the last frame and a direct call from a derived page lead here, and the flag lets only
    // the first of them go on.
    if (std::exchange(_hasEnded, true))
        return;
    ended();
    InterstitialController::instance().showScreenAfterInterstitial();
}

}

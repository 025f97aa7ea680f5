/*
 * Builds the face-off before a quiz and runs its countdown on the timeline of a single movie clip.
 * draw() fills the clip and then waits for the presenter to report the photos ready, which leads
 * to startCountdown(). From there the timeline is the clock: scripts on chosen frames beep, and
 * the one on the last frame opens the quiz. Leaving the screen stops the clip, and with it the
 * path to the quiz.
 */
#include "ui/quiz/CountdownScreen.h"

#include "kivsdk/utils/KivTools.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/Timer.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "platform/symbols/PreparedPictures.h"
#include "ui/quiz/CountdownPresenter.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

// Frame numbers on the full timeline and on the slow one. Each list fits only its own symbol, so a
// change to either animation's timing has to be carried over here.
constexpr std::array BEEP_FRAMES = { 41, 101, 161 };
constexpr std::array SLOW_BEEP_FRAMES = { 31, 61, 86 };
constexpr double BOTTOM_MARGIN = 20;
constexpr double PICTURE_RADIUS = 66;
constexpr auto CLOUDS_SYMBOL = "countdown.CloudAnimation";
constexpr std::array<std::string_view, 6> CLOUDS
    = { "highLeftCloud", "highRightCloud", "lowLeftCloud", "lowRightCloud", "farBank", "nearBank" };
/// Once the screen has shown and well before the count ends, the photos are readied for their effects.
constexpr double PHOTO_PREPARING_DELAY = 500;

// `side` is the prefix of the child names: "opponent" leads to "opponentName",
// "opponentCountryLevel" and "opponentPicture".
void drawPlayer(
    const Sprite& players, const std::string& side, const std::string& name, const std::string& pictureUrl, int level)
{
    FontManager::setFormatedText(players.textField(side + "Name"), name);
    TranslationManager::setText(players.textField(side + "CountryLevel"), "LEVEL_NB_LABEL", { { "nb", level } });
    players.child(side + "Picture")->add<MockupRoundedMaskedPicture>(pictureUrl, PICTURE_RADIUS);
}

}

CountdownScreen::CountdownScreen()
    : _presenter(make<CountdownPresenter>())
    , _isSlow(KivTools::isNewIPad())
{
    _enableScrollCreation = false;
}

void CountdownScreen::draw()
{
    // The screen is painted in a later frame than it is built in, and its clouds would cost that paint more than
    // anything else on it: they are pictured on another thread meanwhile, at the scale of the screen's width, each
    // whole.
    PreparedPictures::instance().prepare(*this, CLOUDS_SYMBOL, UIUtils::widthScale(), CLOUDS);
    const auto clouds = add<MovieClip>(CLOUDS_SYMBOL);
    clouds->setScale(_currentScale);

    // Both symbols must offer the same child names and a "countdown" label, as everything after
    // this line treats them alike.
    _view = add<MovieClip>(_isSlow ? "countdown.CountdownSlowView" : "countdown.CountdownView");
    _view->setScale(UIUtils::currentScale());
    // Half the height is taken off because the clip is placed by its middle: on a screen 1000
    // high, a clip 600 high goes to 1000 - 300 - 20 = 680, which leaves the margin of 20 below it.
    _view->setPosition(UIUtils::currentWidth() / 2, UIUtils::currentHeight() - _view->height() / 2 - BOTTOM_MARGIN);
    clouds->setY(_view->y());

    TranslationManager::setText(_view->textField("gameBeginsAnimation.gameBegins"), "COUNTDOWN_GAMES_LABEL");
    drawPlayers();
    drawSubject();

    // Hung before the wait begins, since the listener runs at once when the photos are already in.
    // For the same reason the wait comes last, after the players and the subject are filled in.
    _view->setFrameScript(_view->totalFrames(), this, [this] { _presenter->startQuiz(); });
    _presenter->onQuizReady(this, &CountdownScreen::startCountdown);
}

void CountdownScreen::drawPlayers()
{
    const auto players = _view->child("usersInfo");
    const auto& quiz = *_presenter;
    drawPlayer(*players, "opponent", quiz.getOpponentName(), quiz.getOpponentPictureUrl(), quiz.getOpponentLevel());
    drawPlayer(*players, "user", quiz.getUserName(), quiz.getUserPictureUrl(), quiz.getUserLevel());
    players->setCacheAsBitmap(true);
}

void CountdownScreen::drawSubject()
{
    FontManager::setFormatedText(_view->textField("gameQuestionAnimation.gameQuestion"), _presenter->getQuestion());

    const auto place = [this](std::string_view holder, const Ref<MovieClip>& icon) {
        _view->child(holder)->addChild(icon)->setCacheAsBitmap(true);
    };
    place("destinationIcon", UIUtils::createDestinationFlag(_presenter->getDestinationIcon()));
    place("categoryIcon", UIUtils::createCategoryIcon(_presenter->getCategoryIcon()));
}

void CountdownScreen::startCountdown()
{
    // The photos may arrive after the player has left; the count must not start then, or its last
    // frame would open a quiz from a screen no longer shown.
    if (!isOnStage())
        return;
    // The delay runs from the start of the count and not from draw(), so the preloader has already
    // reported success by the time the photos are prepared.
    callLater(this, PHOTO_PREPARING_DELAY, [this] { _presenter->preparePhotos(); });
    for (const int frame : _isSlow ? SLOW_BEEP_FRAMES : BEEP_FRAMES)
        _view->setFrameScript(frame, this, [] { SoundManager::instance().play(SoundBundler::SoundCountdown); });
    _view->gotoAndPlay("countdown");
}

void CountdownScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    // A count still running would otherwise reach its last frame and call startQuiz() after the
    // screen is gone.
    stopChildren(*this);
}

}

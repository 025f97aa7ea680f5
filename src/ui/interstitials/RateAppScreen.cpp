/*
 * Asks for a rating along a timeline whose frames set the texts, arm the stars and the close
 * control, and stop at the prompt. A tap on one of the first three stars goes on to the feedback
 * form, and a tap on the fourth or fifth to the store. Sending the form plays a farewell, and its
 * last frame closes the screen. The close control and the back key end in the same close().
 */
#include "ui/interstitials/RateAppScreen.h"

#include "kivsdk/natives/IDeviceCapabilities.h"
#include "logic/DeviceUtil.h"
#include "logic/Game.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/interstitials/RateAppPresenter.h"
#include "ui/toolkit/MockupStageTextfield.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

// Stars are counted from 0 throughout, so the limit of 2 below means the third star.
constexpr int STARS = 5;
/// The highest star that still asks for feedback instead of a rating in the store.
constexpr int LAST_LOW_STAR = 2;

// The frames of the view.
constexpr int PROMPT_TITLE_FRAME = 7;
constexpr int QUESTION_FRAME = 10;
constexpr int HINT_FRAME = 11;
constexpr int STARS_FRAME = 15;
constexpr int CLOSE_FRAME = 49;
constexpr int PROMPT_FRAME = 56;
constexpr int FORM_START_FRAME = 68;
constexpr int FORM_TEXTS_FRAME = 94;
constexpr int FORM_LABELS_FRAME = 95;
constexpr int FORM_FRAME = 115;
constexpr int FAREWELL_FRAME = 140;
constexpr int END_FRAME = 175;

// The frames of a star.
constexpr int UNLIT_FRAME = 1;
constexpr int LIGHTING_FRAME = 18;

constexpr double CLOSE_MARGIN = 20;

}

RateAppScreen::RateAppScreen(bool isFromSetting)
    : _isFromSetting(isFromSetting)
{
    _enableScrollCreation = false;
    _backCallback = [this] { close(); };
}

void RateAppScreen::init()
{
    BaseScreen::init();
    _presenter = make<RateAppPresenter>(_isFromSetting);
}

void RateAppScreen::drawContent()
{
    BaseScreen::drawContent();
    _view = _container->add<MovieClip>("rate.RateAppView");
    // Puts the view's origin in the middle of the screen, in units of the scaled container: a
    // height of 1600 at scale 2 gives a y of 400.
    _view->setPosition(UIUtils::DEFAULT_WIDTH / 2, UIUtils::currentHeight() / _currentScale / 2);

    _view->setFrameScript(PROMPT_TITLE_FRAME, this, [this] {
        setTexts({ { "rateUsAnimation.rateUs", "RATE_US_LABEL" } });
    });
    _view->setFrameScript(QUESTION_FRAME, this, [this] {
        setTexts({ { "funAnimation.ratingQuestion", "RATE_US_FUN_LABEL" } });
    });
    _view->setFrameScript(HINT_FRAME, this, [this] {
        setTexts({ { "tapToRateAnimation.tapToRate", "RATE_US_FUN_DESC" } });
    });
    _view->setFrameScript(STARS_FRAME, this, &RateAppScreen::armStars);
    _view->setFrameScript(CLOSE_FRAME, this, &RateAppScreen::armCloseControl);
    // Without this stop the timeline would run on into the form before a star has been chosen.
    _view->setFrameScript(PROMPT_FRAME, this, [this] { _view->stop(); });
    _view->setFrameScript(FORM_TEXTS_FRAME, this, [this] {
        setTexts({ { "textAnimation.addSuggestion", "IMPROVE_RATING_SUGGEST_LABEL" },
            { "improveAnimation.improveTitle", "IMPROVE_TITLE" } });
    });
    _view->setFrameScript(FORM_LABELS_FRAME, this, [this] {
        setTexts({ { "ratingAnimation.yourRating", "RATE_APP_YOUR_RATING_LABEL" },
            { "sendButton.sendText", "SEND_LABEL" } });
    });
    _view->setFrameScript(FORM_FRAME, this, &RateAppScreen::awaitFeedback);
    _view->setFrameScript(END_FRAME, this, &RateAppScreen::close);
}

void RateAppScreen::removedFromStage()
{
    // The field exists only once the form has been reached. This covers leaving the form without
    // sending; after a send the field is simply cleared a second time.
    if (_feedback)
        _feedback->clear();
    BaseScreen::removedFromStage();
}

void RateAppScreen::setTexts(std::initializer_list<std::pair<std::string_view, std::string_view>> texts)
{
    for (const auto& [path, id] : texts)
        TranslationManager::setText(_view->textField(path), id);
}

void RateAppScreen::armStars()
{
    for (int star = 0; star < STARS; ++star) {
        const auto clip = _view->clip("starTap.star" + std::to_string(star));
        clip->gotoAndStop(UNLIT_FRAME);
        UIButtonUtils::registerButtonWithCallbacks(
            clip, this, [this, star] { lightStar(star); }, [] {});
        // On Android the click relies on the star that the button's callback has lit. Elsewhere
        // the click lights it itself, and must do so before decide() reads the choice.
        clip->on(TouchEvent::CLICK, this, [this, star] {
            if (!DeviceUtil::isAndroid())
                lightStar(star);
            decide();
        });
    }
}

void RateAppScreen::armCloseControl()
{
    // Both the timeline and showForm() can call this, and a second pass would add a second click
    // listener.
    if (std::exchange(_isCloseArmed, true))
        return;
    // The view holds both controls, and the one that does not fit the place of opening is hidden.
    // Heights count from the middle of the screen: with a height of 1600 at scale 2 the top edge
    // is -400. A control at y 10 whose bounds begin at -20 then moves to -400 + 20 + 10 + 20 =
    // -350, which puts its upper edge at -380, the margin below the top.
    const auto control = _view->clip(_isFromSetting ? "backButton" : "closeButton");
    _view->child(_isFromSetting ? "closeButton" : "backButton")->setVisible(false);
    // Its top edge, wherever its origin lies.
    control->setY(
        -UIUtils::currentHeight() / _currentScale / 2 + CLOSE_MARGIN + control->y() - control->boundsIn(*_view).y);
    control->setVisible(true);
    UIButtonUtils::registerButton(control);
    control->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        close();
    });
}

void RateAppScreen::lightStar(int star)
{
    // Goes through all the stars, so a lower choice also puts out those above it: index 2 lights 0
    // to 2 and resets 3 and 4.
    for (int index = 0; index < STARS; ++index) {
        const auto clip = _view->clip("starTap.star" + std::to_string(index));
        if (index <= star)
            clip->gotoAndPlay(LIGHTING_FRAME);
        else
            clip->gotoAndStop(UNLIT_FRAME);
    }
    _selectedStar = star;
}

void RateAppScreen::decide()
{
    if (_selectedStar <= LAST_LOW_STAR)
        return showForm();
    const auto& config = Game::config();
    Game::instance().natives().capabilities->redirecToRating(config.IOS_APP_ID, config.ANDROID_APP_ID);
    // Registered as soon as the store has been asked for, whatever the player does there. A low
    // rating has returned above and registers nothing.
    _presenter->registerAnswer();
    close();
}

void RateAppScreen::showForm()
{
    // From here on the choice is fixed, and another tap cannot restart the form's animation.
    _view->child("starTap")->setTouchChildren(false);
    // A star tapped before the prompt has stopped skips the frame that arms the close control.
    armCloseControl();
    _view->gotoAndPlay(FORM_START_FRAME);
}

void RateAppScreen::awaitFeedback()
{
    _view->stop();
    // The third star, index 2, shows frame 4 here, while send() reports it as 3.
    _view->clip("starRating")->gotoAndStop(_selectedStar + 2);

    const auto prompt = _view->textField("textAnimation.addSuggestion");
    _feedback = make<MockupStageTextfield>(true);
    _feedback->setName("feedbackInput");
    _feedback->setWidth(prompt->width());
    _feedback->setHeight(prompt->height());
    _feedback->setCurrentScale(_currentScale);
    _feedback->setPlaceHolder(prompt);
    // Until the field has had the focus, send() passes an empty text instead of reading the field.
    _feedback->stageText().focusIn.add(this, [this] { _hasFocusedText = true; });
    // Shares the parent of the prompt whose size it has taken, so both lie in the same
    // coordinates.
    prompt->parent()->addChild(_feedback);

    const auto sendButton = _view->clip("sendButton");
    UIButtonUtils::registerButton(sendButton);
    sendButton->on(TouchEvent::CLICK, this, &RateAppScreen::send);
}

void RateAppScreen::send()
{
    // Comes first, so a second tap during the farewell cannot post the feedback again.
    _view->clip("sendButton")->setTouchable(false);
    _presenter->sendFeedback(_selectedStar + 1, _hasFocusedText ? _feedback->typedText() : std::string());
    _feedback->clear();
    _view->gotoAndPlay(FAREWELL_FRAME);
}

void RateAppScreen::close()
{
    // The back key, the close control, a high rating and the last frame can all lead here, and the
    // flag lets the presenter lead back only once.
    if (std::exchange(_hasClosed, true))
        return;
    // Keeps the timeline from playing on while the next screen takes over.
    _view->stop();
    _presenter->close();
}

}

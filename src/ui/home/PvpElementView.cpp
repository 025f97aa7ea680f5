/*
 * Draws one match as a clip with its score, name, picture and a button or text on the right, and
 * keeps that drawing in step with the view model. setModel is the way in: it resets what belonged
 * to an earlier opponent, picks the clip for a running or an ended match, and calls draw. The turn
 * state, worked out from the model and the nudge flag, decides which control is shown. A bot's
 * match arms a timer that leads back to draw. The delete button lies beneath the clip, which
 * slides sideways to uncover it.
 */
#include "ui/home/PvpElementView.h"

#include "base/Text.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/common/ElapsedTime.h"
#include "ui/home/PvpViewModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

// Measured from the row's origin at the middle of its top edge, so a negative x lies left of the
// middle.
constexpr Point PICTURE_POSITION { -310, 22.5 };
constexpr double PICTURE_RADIUS = 34;
constexpr Point BUTTON_POSITION { 230.75, 56.45 };
constexpr double BUTTON_LEFT = 170;
constexpr Rect THEIR_TURN_BOX { 171.6, 43, 130, 90 };

constexpr double DELETE_BUTTON_WIDTH = 160;
constexpr int SLIDE_FRAMES = 10;

constexpr int RELEASED_FRAME = 1;
constexpr int PRESSED_FRAME = 2;
constexpr int CLOSED_FRAME = 1;
constexpr int OPEN_FRAME = 2;

/// In milliseconds.
constexpr double BOT_TIMER_MARGIN = 2;

Ref<MovieClip> makeButton(std::string_view symbol, std::string_view label, std::string_view textId)
{
    auto button = make<MovieClip>(symbol);
    button->setPosition(BUTTON_POSITION);
    FontManager::setFormatedText(button->textField(label), toUpper(TranslationManager::getText(textId)));
    return button;
}

Ref<TextField> makeTheirTurnText()
{
    auto field = make<TextField>(
        TextFormat { .font = "FreightSans Bold", .size = 25, .color = UIUtils::DEFAULT_COLOR, .align = Align::Center },
        THEIR_TURN_BOX.size());
    field->setPosition(THEIR_TURN_BOX.topLeft());
    field->setMultiline(true);
    field->setWordWrap(true);
    TranslationManager::setText(field, "THEIR_TURN_LABEL");
    return field;
}

// A hidden mark is also stopped, so isPlaying() tells whether it was showing; openDropDown relies
// on that.
void showMark(MovieClip& mark, bool shows)
{
    mark.setVisible(shows);
    if (shows)
        mark.gotoAndPlay(1);
    else
        mark.stop();
}

}

void PvpElementView::init()
{
    setTouchChildren(false);
    setCacheAsBitmap(true);
    setFixedBounds(Rect { -UIUtils::DEFAULT_WIDTH / 2, 0, UIUtils::DEFAULT_WIDTH, HEIGHT });
    // toggleDelete turns touches off for the length of the slide, and this turns them on again.
    _slider.finished.add(this, [this] { setTouchEnabled(true); });
    on(Event::REMOVED_FROM_STAGE, this, [this] {
        // A row off the stage must not be redrawn by its timer. The next setModel arms it again if
        // it is still needed.
        _botTimer.cancel();
        stopChildren(*this);
    });
}

void PvpElementView::setModel(Ref<PvpViewModel> model)
{
    _model = std::move(model);
    // The same opponent may come back with a fresh model on a refresh; the nudge and the uncovered
    // delete button then have to survive it.
    if (std::exchange(_opponentId, _model->opponentId()) != _model->opponentId()) {
        _isNudged = false;
        leaveDeleteModeAtOnce();
    }

    const bool isEnded = _model->state() == KivMultiplayerGame::DELETED || _model->secondsToExpiry() < 0;
    // The exchange has to stay on the left of the test: it stores _isEnded even when there is no
    // clip yet, and replaceClip reads it to choose the symbol.
    if (std::exchange(_isEnded, isEnded) != isEnded || !_clip)
        replaceClip();
    // Drawing starts the marks that are due again, so nothing goes on playing from the previous
    // model.
    stopChildren(*_clip);
    draw();
}

void PvpElementView::replaceClip()
{
    // Comes first, while _clip is still the clip that slid.
    leaveDeleteModeAtOnce();
    removeChild(_clip);
    _picture = nullptr;
    // The control was a child of the old clip. With the kind left as it was, drawControl would
    // find nothing to change and the new clip would have no button.
    _control = nullptr;
    _controlKind = Control::None;

    _clip = add<MovieClip>(_isEnded ? "home.CurrentGameOverElement" : "home.CurrentGameElement");
    if (_isEnded)
        TranslationManager::setText(_clip->textField("gameEnded"), "GAME_ENDED_LABEL");
    else
        _clip->textField("score")->setAutoSize(AutoSize::Center);
}

void PvpElementView::leaveDeleteModeAtOnce()
{
    _slider.done();
    if (std::exchange(_isInDeleteMode, false))
        _clip->setX(0);
}

std::string PvpElementView::state() const
{
    if (_isEnded)
        return GAME_OVER;
    return _isInDeleteMode ? DELETE : turnState();
}

std::string PvpElementView::turnState() const
{
    if (_model->isBlockingOpponent())
        return BLOCKED;
    // A last move 90,000 seconds ago is more than the 86,400 of a day, so an opponent's turn
    // becomes one to nudge. Once nudge() has set the flag, the same match counts as a plain
    // opponent's turn again.
    const auto state = _model->state();
    const bool isNudgeDue = state == KivMultiplayerGame::OPPONENT_TURN && !_isNudged
        && secondsSince(_model->lastActionTimestamp()) >= SECONDS_PER_DAY;
    return isNudgeDue ? KivMultiplayerGame::OPPONENT_TURN_NUDGE : state;
}

void PvpElementView::draw()
{
    // setModel can get here while an earlier timer is pending; awaitBot sets a new one if the bot
    // is still to answer.
    _botTimer.cancel();
    if (!_isEnded) {
        drawControl();
        UIUtils::displayScoreBalance(_clip->textField("score"), _model->opponentScore(), _model->userScore());
        if (const auto name = _clip->textField("opponentName"); name->text() != _model->opponentName())
            FontManager::setFormatedText(name, _model->opponentName());
        awaitBot();
        drawMarks();
    }
    drawPicture();
}

PvpElementView::Control PvpElementView::dueControl() const
{
    const auto state = turnState();
    if (state == BLOCKED)
        return Control::None;
    if (state == KivMultiplayerGame::OPPONENT_TURN)
        return Control::TheirTurn;
    // Whatever is neither blocked nor the opponent's turn gets the play button.
    return state == KivMultiplayerGame::OPPONENT_TURN_NUDGE ? Control::Nudge : Control::Play;
}

Ref<DisplayObject> PvpElementView::makeControl(Control kind)
{
    switch (kind) {
    case Control::Play:
        return makeButton("home.PlayButton", "playText", "PLAY_LABEL");
    case Control::Nudge:
        return makeButton("home.NudgeButton", "nudgeText", "NUDGE_LABEL");
    case Control::TheirTurn:
        return makeTheirTurnText();
    case Control::None:
        break;
    }
    return nullptr;
}

void PvpElementView::drawControl()
{
    const auto kind = dueControl();
    // An unchanged kind keeps its object, so a redraw neither rebuilds the button nor resets its
    // pressed look.
    if (std::exchange(_controlKind, kind) == kind)
        return;
    _clip->removeChild(std::exchange(_control, makeControl(kind)));
    if (_control)
        _clip->addChild(_control);
}

void PvpElementView::drawMarks()
{
    showMark(*_clip->clip("chatBubbleNotification"), _model->unreadMessages() > 0);
    showMark(*_clip->clip("animatedDropDown"),
        _model->secondsToExpiry() < SECONDS_PER_DAY && !_model->hasSeenAboutToBeDeleted());
}

void PvpElementView::drawPicture()
{
    // The picture is kept for as long as the clip is, and only its address changes; replaceClip
    // clears it.
    if (_picture)
        return _picture->setPictureUrl(_model->opponentPictureUrl());
    _picture = _clip->add<MockupRoundedMaskedPicture>(_model->opponentPictureUrl(), PICTURE_RADIUS);
    _picture->setPosition(PICTURE_POSITION);
}

void PvpElementView::awaitBot()
{
    // The bot answers on its own turn alone.
    const auto state = turnState();
    if (!_model->isBot()
        || (state != KivMultiplayerGame::OPPONENT_TURN && state != KivMultiplayerGame::OPPONENT_TURN_NUDGE))
        return;
    // The bot's timestamp lies ahead while it is still to answer. Five seconds ahead gives
    // secondsSince -5, so 5 seconds left and a call after 5002 ms. The margin puts the redraw just
    // past the timestamp, where no further timer is set.
    const double secondsLeft = -secondsSince(_model->botTimestamp());
    if (secondsLeft > 0)
        _botTimer = callLater(this, secondsLeft * 1000 + BOT_TIMER_MARGIN, &PvpElementView::draw);
}

void PvpElementView::toggleDelete(bool rightToLeftDirection)
{
    if (_isEnded || _isInDeleteMode == rightToLeftDirection)
        return;
    _isInDeleteMode = rightToLeftDirection;
    if (!_deleteButton) {
        _deleteButton = make<MovieClip>("home.DeleteButton");
        addChildAt(_deleteButton, 0);
    }
    // The distance is relative: -160 moves the clip from 0 to the left, and +160 brings it back to
    // 0.
    _slider.slide({ _clip }, _isInDeleteMode ? -DELETE_BUTTON_WIDTH : DELETE_BUTTON_WIDTH, SLIDE_FRAMES);
    setTouchEnabled(false);
}

void PvpElementView::nudge()
{
    // The flag alters turnState, so the button gives way to the text at once, without waiting for
    // a new model. A second call does nothing.
    if (!std::exchange(_isNudged, true))
        drawControl();
}

void PvpElementView::overButton(double x)
{
    // The opponent's turn shows a text field, for which the cast yields null, so it has no pressed
    // look.
    if (const auto button = as<MovieClip>(_control); button && x > BUTTON_LEFT)
        button->gotoAndStop(PRESSED_FRAME);
}

void PvpElementView::outButton()
{
    if (const auto button = as<MovieClip>(_control))
        button->gotoAndStop(RELEASED_FRAME);
}

bool PvpElementView::openDropDown()
{
    if (_isEnded)
        return false;
    _clip->clip("dropDownIndicator")->gotoAndStop(OPEN_FRAME);
    const auto warning = _clip->clip("animatedDropDown");
    // Has to be read before showMark stops the clip.
    const bool wasWarning = warning->isPlaying();
    showMark(*warning, false);
    return wasWarning;
}

void PvpElementView::closeDropDown()
{
    if (!_isEnded)
        _clip->clip("dropDownIndicator")->gotoAndStop(CLOSED_FRAME);
}

}

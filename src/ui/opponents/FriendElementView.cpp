/*
 * Draws one reusable row of an opponent list from a person's model. setModel() picks one of three
 * forms by the person's state, drawForm() swaps it in beneath the picture, and drawLastPlay()
 * fills in the fields of the form for somebody who plays. Forms are kept by symbol, so each draw
 * must undo what an earlier person left on them.
 */
#include "ui/opponents/FriendElementView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/common/TimeAgo.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double PICTURE_RADIUS = 34;
constexpr Point PICTURE_POSITION { 20, 22.7 };
constexpr double NAME_Y_BELOW_NEW_LABEL = 58;

}

void FriendElementView::init()
{
    _picture = add<MockupRoundedMaskedPicture>("", PICTURE_RADIUS);
    _picture->setPosition(PICTURE_POSITION.x, PICTURE_POSITION.y);
    UIButtonUtils::registerSpriteWithCallbacks(
        retain(this), this, [this] { showPressed(true); }, [this] { showPressed(false); });
}

void FriendElementView::setModel(const Ref<UserProfileDataModel>& model)
{
    // Setting the same model again redraws nothing. A new one must not be null, for its fields are
    // read at once.
    if (std::exchange(_model, model) == model)
        return;

    _picture->setPictureUrl(model->profilePicture());
    // A game against the player is tested first, so it decides even for somebody who also plays.
    if (model->hasGameAgainstUser()) {
        drawForm("opponentSelection.OpponentPlayingWIthYouItem");
    } else if (model->isPlaying()) {
        drawForm("opponentSelection.OpponentPlayingItem");
        drawLastPlay();
    } else {
        drawForm("opponentSelection.OpponentInviteItem");
    }
}

// The map keeps the view itself as its key, so `symbol` must outlive the row, as a string literal
// does.
void FriendElementView::drawForm(std::string_view symbol)
{
    // A list reuses its rows as they scroll into view, and making a form anew would cost each such frame dearly.
    auto& form = _forms[symbol];
    if (!form.clip) {
        form.clip = make<MovieClip>(symbol);
        // Noted before drawLastPlay() can move the name below the new label; each later draw
        // starts from here.
        form.nameY = form.clip->textField("opponentName")->y();
    }
    if (_form != form.clip) {
        if (_form)
            _form->removeFromParent();
        _form = form.clip;
        addChildAt(_form, 0);
    }
    // A kept form may still stand at its pressed frame.
    showPressed(false);
    const auto name = _form->textField("opponentName");
    name->setY(form.nameY);
    // The whole name still serves the search.
    FontManager::setFormatedText(name, UIUtils::cutNameIfNecessary(_model->displayName()));
}

void FriendElementView::drawLastPlay()
{
    const auto timePlayed = _form->textField("timePlayed");
    timePlayed->setAutoSize(AutoSize::Right);
    FontManager::setFormatedText(timePlayed, timeAgoText(_model->lastTimePlayedTimestamp()));

    const auto newLabel = _form->textField("newLabel");
    newLabel->setVisible(_model->isNewUser());
    if (_model->isNewUser()) {
        TranslationManager::setText(newLabel, "NEW_LABEL");
        _form->textField("opponentName")->setY(NAME_Y_BELOW_NEW_LABEL);
    }
}

void FriendElementView::showPressed(bool isPressed)
{
    if (const auto button = as<MovieClip>(_form->findChild("inviteButton")))
        button->gotoAndStop(isPressed ? 2 : 1);
}

}

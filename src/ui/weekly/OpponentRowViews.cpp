/*
 * Fills list rows that can be handed one model after another. The heading is rebuilt whole for a
 * new model, while an opponent's row keeps its picture view and replaces only the clip behind it.
 */
#include "ui/weekly/OpponentRowViews.h"

#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/weekly/WeeklyViewModels.h"

namespace ombrix {

namespace {

constexpr double PICTURE_RADIUS = 34;
constexpr Point PICTURE_POSITION { 13.2, 22.5 };

}

void OpponentAnchorView::setModel(const Ref<OpponentAnchorViewModel>& model)
{
    // Stores the new model and compares the old one in one step. A model that differs must not be
    // null, as it is read below.
    if (std::exchange(_model, model) == model)
        return;

    removeChildren();
    const auto& type = model->type();
    const auto* symbol = type == OpponentAnchorViewModel::WIN ? "weekly.ResultFriendWinHeader"
        : type == OpponentAnchorViewModel::TIE                ? "weekly.ResultFriendTieHeader"
                                                              : "weekly.ResultFriendLossHeader";
    const auto head = add<MovieClip>(symbol);
    const auto title = head->textField("headerTitle");
    title->setAutoSize(AutoSize::Left);
    title->setText(model->description());
}

void OpponentElementView::setModel(const Ref<OpponentProfileDataModel>& model)
{
    if (std::exchange(_model, model) == model)
        return;

    // The picture view is made once and afterwards only given another URL.
    if (!_picture)
        _picture = make<MockupRoundedMaskedPicture>(model->profilePicture(), PICTURE_RADIUS);
    else
        _picture->setPictureUrl(model->profilePicture());

    if (_row)
        _row->removeFromParent();
    const int opponent = model->opponentVictories();
    const int player = model->userVictories();
    // Seen from the player's side: 2 for the opponent and 5 for the player is a win. At 3 to 3 the
    // tie clip is used, and its balance is in "lossAmount", as in the loss clip.
    const bool isWin = opponent < player;
    _row = make<MovieClip>(isWin ? "weekly.ResultFriendWinItem"
            : opponent == player ? "weekly.ResultFriendTieItem"
                                 : "weekly.ResultFriendLossItem");
    _row->setTouchable(false);
    const auto name = _row->textField("username");
    name->setAutoSize(AutoSize::Left);
    name->setText(model->displayName());
    const auto balance = _row->textField(isWin ? "winsAmount" : "lossAmount");
    UIUtils::displayScoreBalance(balance, opponent, player);
    balance->setAutoSize(AutoSize::Right);

    // The new clip goes to the bottom, so that it doesn't cover the picture kept from the last
    // model.
    addChildAt(_row, 0);
    addChild(_picture);
    _picture->setPosition(PICTURE_POSITION);
}

}

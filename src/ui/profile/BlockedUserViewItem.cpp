/*
 * Fills one row of the blocked players from its model, with the name cut where necessary, a
 * rounded picture and a labelled button.
 */
#include "ui/profile/BlockedUserViewItem.h"

#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double AVATAR_RADIUS = 34;
constexpr Point AVATAR_POSITION { 17, 24 };

}

BlockedUserViewItem::BlockedUserViewItem(Ref<UserProfileDataModel> model)
    : MovieClip("profile.BlockedUserItem")
    , _model(std::move(model))
{
}

void BlockedUserViewItem::init()
{
    // The constructor only keeps the model; the symbol's own fields are filled here.
    const auto name = textField("username");
    name->setText(UIUtils::cutNameIfNecessary(_model->displayName()));
    // The text field itself takes no touches, so it does not catch a tap meant for the row.
    name->setTouchEnabled(false);
    add<MockupRoundedMaskedPicture>(_model->profilePicture(), AVATAR_RADIUS)->setPosition(AVATAR_POSITION);
    TranslationManager::setText(textField("button.unblock"), "UNBLOCK_LABEL");
    UIButtonUtils::registerButton(clip("button"));
}

}

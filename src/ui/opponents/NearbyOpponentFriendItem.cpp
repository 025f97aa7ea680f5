/*
 * Builds a nearby player's row once, in its constructor: the shortened name, the Play label and
 * the round picture. The model is only read there, and no reference to it is kept.
 */
#include "ui/opponents/NearbyOpponentFriendItem.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

constexpr double PICTURE_RADIUS = 34;
constexpr Point PICTURE_POSITION { 20, 23.5 };

}

NearbyOpponentFriendItem::NearbyOpponentFriendItem(const UserProfileDataModel& player)
    : MovieClip("typeSelection.InviteToKestrova")
{
    const auto name = textField("opponentName");
    name->setAutoSize(AutoSize::Left);
    FontManager::setFormatedText(name, UIUtils::cutNameIfNecessary(player.shortName()));
    TranslationManager::setText(textField("playButton.playText"), "PLAY_LABEL");
    add<MockupRoundedMaskedPicture>(player.profilePicture(), PICTURE_RADIUS)
        ->setPosition(PICTURE_POSITION.x, PICTURE_POSITION.y);
    // With the children out of the way, a touch's local point is in the row's own coordinates,
    // which the list compares with the button's left edge.
    setTouchChildren(false);
}

}

/*
 * Two clips for choosing friends: a list row that shows its tick by jumping to one of two frames,
 * and a strip slot whose picture and red button are visible only while it holds a friend.
 */
#include "ui/result/LevelUpFriendViews.h"

#include "logic/presentation/UserProfileDataModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

constexpr int UNTICKED_FRAME = 1;
constexpr int TICKED_FRAME = 2;
constexpr double ROW_PICTURE_RADIUS = 24;
constexpr Point ROW_PICTURE_POSITION { 30, 33 };
constexpr double SLOT_PICTURE_RADIUS = 44;
constexpr Point SLOT_PICTURE_POSITION { 6, 17 };

}

LevelUpFriendElementView::LevelUpFriendElementView()
    : FriendRowView("levelup.InviteFriendsElement", ROW_PICTURE_RADIUS, ROW_PICTURE_POSITION)
{
}

void LevelUpFriendElementView::setSelected(bool isSelected)
{
    gotoAndStop(isSelected ? TICKED_FRAME : UNTICKED_FRAME);
}

LevelUpAvatarInviteView::LevelUpAvatarInviteView()
    : MovieClip("levelup.AvatarInvite")
    , _picture(child("pictureHolder")->add<MockupRoundedMaskedPicture>("", SLOT_PICTURE_RADIUS))
{
    _picture->setPosition(SLOT_PICTURE_POSITION);
}

void LevelUpAvatarInviteView::setModel(const Ref<UserProfileDataModel>& person)
{
    // Slots come from a pool, so a null person must hide whatever the last one showed. The picture
    // keeps its old address then, out of sight in the hidden holder.
    _isSelected = person != nullptr;
    child("redButton")->setVisible(_isSelected);
    child("pictureHolder")->setVisible(_isSelected);
    if (person)
        _picture->setPictureUrl(person->profilePicture());
}

}

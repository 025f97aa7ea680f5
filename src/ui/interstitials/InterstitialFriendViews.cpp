/*
 * Shows a friend on an invite page in two ways, as a row with a tick and as a slot in the strip of
 * chosen friends. The slot makes its picture once and reuses it for each friend that it is given.
 */
#include "ui/interstitials/InterstitialFriendViews.h"

#include "logic/presentation/UserProfileDataModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

constexpr int UNTICKED_FRAME = 1;
constexpr int TICKED_FRAME = 2;
constexpr double ROW_PICTURE_RADIUS = 38;
constexpr Point ROW_PICTURE_POSITION { 25, 4 };
constexpr double SLOT_PICTURE_RADIUS = 37;
constexpr Point SLOT_PICTURE_POSITION { 1, 0 };

}

InterstitialFriendElementView::InterstitialFriendElementView()
    : FriendRowView("interstitials.InviteFriendElement", ROW_PICTURE_RADIUS, ROW_PICTURE_POSITION)
{
}

void InterstitialFriendElementView::setSelected(bool isSelected)
{
    clip("checkMark")->gotoAndStop(isSelected ? TICKED_FRAME : UNTICKED_FRAME);
}

InterstitialAvatarInviteView::InterstitialAvatarInviteView()
    : MovieClip("interstitials.AvatarInvite")
{
    // Below the badge, which stays on top.
    _picture = make<MockupRoundedMaskedPicture>("", SLOT_PICTURE_RADIUS);
    _picture->setPosition(SLOT_PICTURE_POSITION);
    addChildAt(_picture, childIndex(*child("redButton")));
    // Starts the slot as a gap. The picture must exist by now, because setModel() uses it in
    // either case.
    setModel(nullptr);
}

void InterstitialAvatarInviteView::setModel(const Ref<UserProfileDataModel>& person)
{
    _isSelected = person != nullptr;
    child("redButton")->setVisible(_isSelected);
    _picture->setVisible(_isSelected);
    setVisible(_isSelected);
    setTouchable(_isSelected);
    // A gap keeps the address of its last friend, which does not show because the picture is
    // hidden.
    if (person)
        _picture->setPictureUrl(person->profilePicture());
}

}

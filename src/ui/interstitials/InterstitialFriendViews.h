#pragma once

#include "ui/common/FriendRowView.h"

namespace ombrix {

class MockupRoundedMaskedPicture;
class UserProfileDataModel;

/// A row of the friends whom an invite page offers, ticked while the friend is chosen.
class InterstitialFriendElementView final : public FriendRowView {
public:
    InterstitialFriendElementView();

    void setSelected(bool isSelected);
};

/// A slot in an invite page's strip of chosen friends: a friend with a badge that takes the friend out, or a gap.
class InterstitialAvatarInviteView final : public MovieClip {
public:
    InterstitialAvatarInviteView();

    /// Null makes the slot a gap.
    void setModel(const Ref<UserProfileDataModel>& person);
    bool isSelected() const { return _isSelected; }

private:
    Ref<MockupRoundedMaskedPicture> _picture;
    bool _isSelected = false;
};

}

#pragma once

#include "ui/common/FriendRowView.h"

namespace ombrix {

class MockupRoundedMaskedPicture;
class UserProfileDataModel;

/// A row of the list of friends to invite.
class LevelUpFriendElementView final : public FriendRowView {
public:
    LevelUpFriendElementView();

    void setSelected(bool isSelected);
};

/// A slot in the strip of the friends who have been chosen.
class LevelUpAvatarInviteView final : public MovieClip {
public:
    LevelUpAvatarInviteView();

    /// Null empties the slot.
    void setModel(const Ref<UserProfileDataModel>& person);
    bool isSelected() const { return _isSelected; }

private:
    Ref<MockupRoundedMaskedPicture> _picture;
    bool _isSelected = false;
};

}

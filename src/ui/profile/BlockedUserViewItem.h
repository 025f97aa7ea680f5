#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class UserProfileDataModel;

/// A player whom the player has blocked, in the own profile's edit panel, with the button that unblocks them.
class BlockedUserViewItem : public MovieClip {
public:
    explicit BlockedUserViewItem(Ref<UserProfileDataModel> model);

    const Ref<UserProfileDataModel>& model() const { return _model; }

private:
    void init() override;

    Ref<UserProfileDataModel> _model;
};

}

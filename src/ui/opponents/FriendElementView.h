#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class MockupRoundedMaskedPicture;
class MovieClip;
class UserProfileDataModel;

/// A person's row in an opponent list: an opponent, somebody who plays, or somebody to invite.
class FriendElementView final : public Sprite {
public:
    const Ref<UserProfileDataModel>& model() const { return _model; }
    void setModel(const Ref<UserProfileDataModel>& model);

private:
    void init() override;
    void drawForm(std::string_view symbol);
    void drawLastPlay();
    void showPressed(bool isPressed);

    Ref<UserProfileDataModel> _model;
    Ref<MovieClip> _form;
    Ref<MockupRoundedMaskedPicture> _picture;
};

}

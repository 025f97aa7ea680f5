#pragma once

#include "platform/display/Sprite.h"

#include <map>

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

    /// A form as it was made, which a row of the same kind takes again.
    struct Form {
        Ref<MovieClip> clip;
        double nameY;
    };

    Ref<UserProfileDataModel> _model;
    Ref<MovieClip> _form;
    std::map<std::string_view, Form> _forms;
    Ref<MockupRoundedMaskedPicture> _picture;
};

}

#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class MockupRoundedMaskedPicture;
class MovieClip;
class OpponentAnchorViewModel;
class OpponentProfileDataModel;

/// The head of a group of the week's opponents.
class OpponentAnchorView final : public Sprite {
public:
    const Ref<OpponentAnchorViewModel>& model() const { return _model; }
    /// The same model again changes nothing.
    void setModel(const Ref<OpponentAnchorViewModel>& model);

private:
    Ref<OpponentAnchorViewModel> _model;
};

/// An opponent of the week, with the games won on each side.
class OpponentElementView final : public Sprite {
public:
    const Ref<OpponentProfileDataModel>& model() const { return _model; }
    /// The same model again changes nothing.
    void setModel(const Ref<OpponentProfileDataModel>& model);

private:
    Ref<OpponentProfileDataModel> _model;
    Ref<MovieClip> _row;
    Ref<MockupRoundedMaskedPicture> _picture;
};

}

#pragma once

#include "ui/opponents/TypeSelectionView.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

/// The first page of the find-opponent screen: a button for each kind of opponent.
class RootTypeSelectionView final : public TypeSelectionView {
public:
    explicit RootTypeSelectionView(TypeSelectionPresenter& presenter);

private:
    enum class Kind { Facebook, Contacts, Email, Random, Nearby };

    void drawContent() override;
    void back() override;

    /// A screen's height below `y`, from where the entrance brings it.
    Ref<MovieClip> addWaiting(std::string_view symbol, double y);
    void drawButtons(std::vector<ElementTransitionAnimation::Slide>& entrance);
    void drawFacebookState(MovieClip& button) const;
    void drawNearbyState(MovieClip& button, double y);
    void choose(Kind kind);

    ElementTransitionAnimation _entrance;
};

}

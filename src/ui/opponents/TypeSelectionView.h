#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MovieClip;
class TypeSelectionPresenter;

/// What the pages of the find-opponent screen share: the header, and a way back that leads to a new root page.
class TypeSelectionView : public BaseScreen {
protected:
    static constexpr double MIDDLE = 320;

    TypeSelectionView(TypeSelectionPresenter& presenter, const char* titleId);

    TypeSelectionPresenter& presenter() const { return _presenter; }

    virtual void back();
    /// Whether a tap at that x of the header leads back.
    virtual bool isOnBackArrow(double x) const;

    /// Adds the container, and in it a symbol whose `background` reaches past the foot of the screen.
    Ref<MovieClip> drawSheet(std::string_view symbol);

private:
    void createHeader() final;
    void onHeaderTapped(const TouchEvent& touch);

    TypeSelectionPresenter& _presenter;
    const char* _titleId;
};

}

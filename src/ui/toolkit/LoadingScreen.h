#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MovieClip;

/// The veil that swallows touches while the player waits. It leaves the back key to what lies below.
class LoadingScreen final : public BaseScreen {
public:
    LoadingScreen();

    /// Also starts and stops the wheel, so the veil is to be shown and hidden as a LoadingScreen.
    void setVisible(bool isVisible);

private:
    void drawContent() override;
    void removedFromStage() override;
    void showLabel();
    void swallowTouch(TouchEvent& touch);
    void setTurning(bool isTurning);

    Ref<MovieClip> _wheel;
};

}

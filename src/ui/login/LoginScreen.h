#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class LoginPresenter;

/// The only screen of a player who is not logged in: a stack of pages that slide sideways, and the way back down it.
class LoginScreen final : public BaseScreen {
public:
    LoginScreen();

private:
    void draw() override;
    void drawBackground() override;
    void drawContent() override;
    void removedFromStage() override;

    void goBack(const TouchEvent& touch);
    void androidBackCallback();
    void backButtonVisibilityChanged(bool isVisible);

    Ref<LoginPresenter> _presenter;
    Ref<Sprite> _backButton;
};

}

#pragma once

#include "ui/login/LoginPage.h"

namespace ombrix {

/// The bottom of the stack: the three ways in, and the links to the legal pages.
class LoginStartupView final : public LoginPage {
public:
    explicit LoginStartupView(LoginPresenter& presenter);

    void freezeStageTexts() override;
    void unfreezeStageTexts() override;

private:
    void init() override;
    void spreadOverTallScreen();
    void setTexts();
    void drawLogInLink();
};

}

#pragma once

#include "ui/login/LoginFormPage.h"

namespace ombrix {

/// Asks for the mail with which a new password is chosen.
class LoginForgotPasswordView final : public LoginFormPage {
public:
    explicit LoginForgotPasswordView(LoginPresenter& presenter);

private:
    void init() override;
    void createInputs() override;
    void send();

    Input _email;
};

}

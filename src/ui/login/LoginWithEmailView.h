#pragma once

#include "ui/login/LoginFormPage.h"

namespace ombrix {

/// Logs in with an address and a password.
class LoginWithEmailView final : public LoginFormPage {
public:
    explicit LoginWithEmailView(LoginPresenter& presenter);

private:
    void init() override;
    void createInputs() override;
    Input firstToType() const override;

    /// Waits for the next frame, so that taps within one frame send one request.
    void submit();
    void logIn();

    Input _email;
    Input _password;
};

}

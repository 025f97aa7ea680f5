#pragma once

#include "ui/login/LoginFormPage.h"

namespace ombrix {

/// Signs up with an address and, if the player likes, a user name. The password is chosen later, from a mail.
class LoginAccountCreationView final : public LoginFormPage {
public:
    explicit LoginAccountCreationView(LoginPresenter& presenter);

private:
    void init() override;
    void createInputs() override;
    void signUp();

    Input _email;
    Input _username;
};

}

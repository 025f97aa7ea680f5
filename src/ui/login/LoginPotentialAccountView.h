#pragma once

#include "ui/login/LoginPage.h"
#include "ui/login/PotentialAccountViewModel.h"

namespace ombrix {

/// Welcomes back the last player of this device, who gets in with one tap on their card.
class LoginPotentialAccountView final : public LoginPage {
public:
    explicit LoginPotentialAccountView(LoginPresenter& presenter);

private:
    void init() override;
    void drawAccount();
    void drawNotYou();

    void onPageTapped(const TouchEvent& touch);
    void logIn();

    PotentialAccountViewModel _account;
};

}

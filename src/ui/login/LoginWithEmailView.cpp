/*
 * Collects an address and a password and sends them through the presenter. The button and Enter in
 * the password field both end in submit(), and logIn() reads the fields one frame later.
 */
#include "ui/login/LoginWithEmailView.h"

#include "ui/login/LoginPresenter.h"

namespace ombrix {

LoginWithEmailView::LoginWithEmailView(LoginPresenter& presenter)
    : LoginFormPage("login.LogInView", presenter)
{
}

void LoginWithEmailView::init()
{
    LoginFormPage::init();
    translate("welcomeText", "WELCOME_LABEL");
    translate("email", "EMAIL_LABEL");
    translate("password", "PASSWORD_LABEL");
    translate("logInButton.continueText", "CONTINUE_BUTTON_LABEL");
    translate("forgotPasswordButton", "FORGOT_PASSWORD_LABEL");

    onTap("logInButton", [this] { submit(); });
    onTap("forgotPasswordButton", [this] { presenter().displayForgotPassword(_email->typedText()); });
}

void LoginWithEmailView::createInputs()
{
    // The handler looks up _password when Enter is pressed, so it may refer to the input made
    // after it.
    _email = addEmailInput({
        .placeHolder = "email",
        .returnKey = ReturnKeyLabel::Next,
        .onEnter = [this] { _password->stageText().assignFocus(); },
    });
    _password = addInput({ .placeHolder = "password", .onEnter = withClick([this] { submit(); }) });
    _password->stageText().setPassword(true);
}

LoginFormPage::Input LoginWithEmailView::firstToType() const
{
    // With an address already filled in, typing starts at the password.
    return _email->typedText().empty() ? _email : _password;
}

void LoginWithEmailView::submit()
{
    once(Event::FRAME, this, &LoginWithEmailView::logIn);
}

void LoginWithEmailView::logIn()
{
    presenter().logIn(_email->typedText(), _password->typedText());
}

}

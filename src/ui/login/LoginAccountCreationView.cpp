/*
 * Collects an address and a user name and passes them to the presenter to sign up. Labels and taps
 * are set up once in init(), while the inputs come from createInputs() on each visit. The button
 * and the enter key of the user name both lead to signUp().
 */
#include "ui/login/LoginAccountCreationView.h"

#include "ui/login/LoginPresenter.h"

namespace ombrix {

namespace {

constexpr double INPUT_WIDTH = 480;

}

LoginAccountCreationView::LoginAccountCreationView(LoginPresenter& presenter)
    : LoginFormPage("login.AccountCreationView", presenter)
{
}

void LoginAccountCreationView::init()
{
    LoginFormPage::init();
    translate("welcomeText", "WELCOME_LABEL");
    translate("email", "EMAIL_LABEL");
    translate("username", "USERNAME_LABEL");
    translate("activationLink", "SIGNUP_EMAIL_DESC");
    translate("createButton.continueText", "CONTINUE_BUTTON_LABEL");
    translate("fbSignInButton.fbSignIn", "SIGNIN_FACEBOOK_BUTTON_LABEL");
    drawTermsLine("agreeText");

    onTap("createButton", [this] { signUp(); });
    onTap("fbSignInButton", [this] { presenter().signInWithFacebook(); });
}

void LoginAccountCreationView::createInputs()
{
    const auto required = make<MockupRequiredStageTextfield>();
    required->setRequiredIcon(child("asterisk"));
    // The address is added first because the base class checks the first input as the e-mail. Its
    // enter function reads _username only when it runs, so it may name an input that is assigned
    // further down.
    _email = addEmailInput(
        {
            .placeHolder = "email",
            .width = INPUT_WIDTH,
            .returnKey = ReturnKeyLabel::Next,
            .onEnter = [this] { _username->stageText().assignFocus(); },
        },
        required);
    _username
        = addInput({ .placeHolder = "username", .width = INPUT_WIDTH, .onEnter = withClick([this] { signUp(); }) });
}

void LoginAccountCreationView::signUp()
{
    presenter().signUpWithEmail(_email->typedText(), _username->typedText());
}

}

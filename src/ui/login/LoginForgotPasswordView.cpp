/*
 * Takes an address and asks the presenter to reset the password for it. The button and the
 * keyboard's enter key both lead to send(), which reads the input made when the page came on
 * stage. That input starts with the address the presenter keeps, so it may need no typing.
 */
#include "ui/login/LoginForgotPasswordView.h"

#include "base/Text.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "ui/login/LoginPresenter.h"

namespace ombrix {

LoginForgotPasswordView::LoginForgotPasswordView(LoginPresenter& presenter)
    : LoginFormPage("login.ForgotPasswordView", presenter)
{
}

void LoginForgotPasswordView::init()
{
    LoginFormPage::init();
    FontManager::setFormatedText(
        textField("forgotPasswordText"), toUpper(TranslationManager::getText("FORGOT_PASSWORD_LABEL")));
    translate("activationLink", "FORGOT_PASSWORD_DESC");
    translate("email", "EMAIL_LABEL");
    translate("continueButton.continueText", "CONTINUE_BUTTON_LABEL");

    onTap("continueButton", [this] { send(); });
}

void LoginForgotPasswordView::createInputs()
{
    _email = addEmailInput({ .placeHolder = "email", .onEnter = withClick([this] { send(); }) });
}

void LoginForgotPasswordView::send()
{
    presenter().resetPassword(_email->typedText());
}

}

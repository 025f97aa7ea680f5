/*
 * Draws the start page and wires its buttons and links to the presenter. Its symbol has a top, a
 * middle and a bottom group, which init() moves apart on screens taller than the default before
 * the texts are filled in. The freeze methods serve here to halt the coin animation while pages
 * slide, not to hide texts.
 */
#include "ui/login/LoginStartupView.h"

#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/login/LoginPresenter.h"
#include "ui/login/MarkedText.h"

namespace ombrix {

namespace {

constexpr double MARGIN = 50;
constexpr double MIDDLE_LIFT = 1.8 * MARGIN;

// With more room above the middle group than this, the logo grows.
constexpr double ROOM_FOR_LARGE_LOGO = 200;
constexpr double LARGE_LOGO_X = 150;
constexpr double LARGE_LOGO_DROP = 30;
constexpr double LARGE_LOGO_SCALE = 1.5;
constexpr double GAP_BELOW_LOGO = 10;

// The bottom group shrinks rather than run into the middle one.
constexpr double CRAMPED_SCALE = 0.7;
constexpr double CRAMPED_GAP = 5;

}

LoginStartupView::LoginStartupView(LoginPresenter& presenter)
    : LoginPage("login.StartupView", presenter)
{
}

void LoginStartupView::init()
{
    onTap("middle.signinFbButton", [this] { presenter().signInWithFacebook(); });
    onTap("bottom.signupEmailButton", [this] { presenter().displaySignUpWithEmail(); });
    onTap("bottom.loginButton", [this] { presenter().displayLogIn(); });

    if (UIUtils::currentHeight() > UIUtils::DEFAULT_HEIGHT)
        spreadOverTallScreen();
    setTexts();
    drawTermsLine("bottom.agreeText");
    drawLogInLink();
}

// Places the groups in page units, so screen pixels are divided by the width scale. At scale 1, a
// screen of 1400 with a middle group of 400 and a bottom group of 300 puts the bottom at 1400 -
// 300 - 50 = 1050 and the middle at (1400 - 400) / 2 - 90 = 410. That is more than 200 below the
// top, so the logo grows too.
void LoginStartupView::spreadOverTallScreen()
{
    const auto top = child("top");
    const auto middle = child("middle");
    const auto bottom = child("bottom");
    const double scale = UIUtils::widthScale();
    const double screenHeight = UIUtils::currentHeight();

    bottom->setY(screenHeight / scale - bottom->height() - MARGIN * scale);
    top->setY(0);
    middle->setY((screenHeight - middle->height()) / (2 * scale) - MIDDLE_LIFT * scale);

    if (middle->y() - top->y() > ROOM_FOR_LARGE_LOGO) {
        const auto logo = top->child("logo");
        logo->setPosition(LARGE_LOGO_X, logo->y() + LARGE_LOGO_DROP);
        logo->setScale(LARGE_LOGO_SCALE);
        // Uses the logo's new position and size, so it must follow them.
        top->textField("welcomeText")->setY(logo->y() + logo->height() / 2 + GAP_BELOW_LOGO);
    }
    // With the middle ending at 810 and the bottom starting at 780, the bottom shrinks to 0.7 and
    // moves to 815.
    if (const double middleEnd = middle->y() + middle->height(); middleEnd > bottom->y()) {
        bottom->setScale(CRAMPED_SCALE);
        bottom->setY(middleEnd + CRAMPED_GAP);
    }
}

void LoginStartupView::setTexts()
{
    translate("top.welcomeText", "WELCOME_LABEL");
    translate("middle.extraCoins", "FACEBOOK_CONNECT_BUTTON_DESC");
    UIUtils::completlyShrinkTextUntilItFits(textField("middle.extraCoins"));
    translate("middle.signinFbButton.fbSignIn", "SIGNIN_FACEBOOK_BUTTON_LABEL");
    translate("middle.permissionText", "SIGNIN_FACEBOOK_BUTTON_DESC");
    translate("bottom.signupEmailButton.signUpEmail", "SIGNUP_EMAIL_LABEL");
}

void LoginStartupView::drawLogInLink()
{
    const auto link = MarkedText::parse(TranslationManager::getText("LOGIN_EMAIL_LABEL"), "under");
    const auto field = textField("bottom.loginButton");
    field->setText(link.text);
    // The shrunk format becomes the default before the underline is added, so that the link keeps
    // the size of the words around it.
    field->setDefaultFormat(FormatChange::to(UIUtils::completlyShrinkTextUntilItFits(field)));
    if (!link.spans.empty())
        field->setFormat({ .underline = true }, link.spans.front().begin);
}

void LoginStartupView::freezeStageTexts()
{
    clip("middle.coinAnimation")->stop();
}

// Goes on from the frame where the coin stopped: at 30 of 60 it plays, at 60 it stays.
void LoginStartupView::unfreezeStageTexts()
{
    // Once the coin has come to rest, it stays so.
    if (const auto coin = clip("middle.coinAnimation"); coin->currentFrame() < coin->totalFrames())
        coin->play();
}

}

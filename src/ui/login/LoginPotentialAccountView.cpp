/*
 * Shows the first known account and turns taps into a login or a way back. The account is taken
 * from the presenter at construction and decides which of the two buttons is visible. Taps arrive
 * through the buttons' own handlers and through one handler for the whole page, which judges them
 * by position. A tap on a button or on the card ends in logIn(), which picks the way in from the
 * account.
 */
#include "ui/login/LoginPotentialAccountView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "ui/login/LoginPresenter.h"
#include "ui/login/MarkedText.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

constexpr double PICTURE_RADIUS = 120;
constexpr double PICTURE_TOP = 120;

// The page's origin is the middle of its top edge.

bool isOnNotYou(Point point)
{
    return point.y > 525 && point.y < 580 && std::abs(point.x) < 130;
}

bool isOnCard(Point point)
{
    return point.y > 5 && point.y < 400;
}

}

// There must be at least one known account, as getPotentialAccount() throws on an empty list.
LoginPotentialAccountView::LoginPotentialAccountView(LoginPresenter& presenter)
    : LoginPage("login.PotentialAccountView", presenter)
    , _account(presenter.getPotentialAccount())
{
}

void LoginPotentialAccountView::init()
{
    translate("welcomeText", "WELCOME_LABEL");
    drawAccount();
    drawNotYou();

    onTap("facebookButton", [this] { logIn(); });
    onTap("emailButton", [this] { logIn(); });
    on(TouchEvent::CLICK, this, &LoginPotentialAccountView::onPageTapped);
}

void LoginPotentialAccountView::drawAccount()
{
    const bool isSocial = _account.hasFacebookLogin();
    child("facebookButton")->setVisible(isSocial);
    child("emailButton")->setVisible(!isSocial);
    FontManager::setFormatedText(
        textField(isSocial ? "facebookButton.fbUsername" : "emailButton.nameEmail"), _account.displayName());

    add<MockupRoundedMaskedPicture>(_account.pictureUrl(), PICTURE_RADIUS)->setPosition(-PICTURE_RADIUS, PICTURE_TOP);
}

void LoginPotentialAccountView::drawNotYou()
{
    const auto line = MarkedText::parse(TranslationManager::getText("NOT_YOU_LABEL"), "bold");
    const auto field = textField("notYou");
    // The text takes no taps itself; isOnNotYou() judges them by position.
    field->setTouchEnabled(false);
    field->setAutoSize(AutoSize::Center);
    field->setText(line.text);
    if (!line.spans.empty())
        field->setFormat({ .font = BOLD_FONT }, line.spans.front().begin);
}

void LoginPotentialAccountView::onPageTapped(const TouchEvent& touch)
{
    // The buttons have handlers of their own, so without this check one tap on them could log in
    // twice.
    if (child("facebookButton")->contains(touch.target()) || child("emailButton")->contains(touch.target()))
        return;

    // In page units, (0, 550) goes back, (0, 300) logs in and (0, 450) does nothing.
    const Point point = globalToLocal(touch.stagePoint());
    if (isOnNotYou(point)) {
        playClick();
        presenter().dropView();
    } else if (isOnCard(point)) {
        playClick();
        logIn();
    }
}

void LoginPotentialAccountView::logIn()
{
    if (_account.hasFacebookLogin()) {
        presenter().signInWithFacebook();
    } else if (_account.canLoginWithSSO()) {
        presenter().logInWithSSO(_account);
    } else {
        // The order matters: a slide would make push() ignore the next page, and dropping to the
        // start page clears the kept address, which displayLogIn() then sets.
        presenter().dropView(false);
        presenter().displayLogIn(_account.email());
    }
}

}

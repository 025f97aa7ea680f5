/*
 * Shows the player's picture, name and address on a white page, with a button that logs out. The
 * values are read from the presenter once, when the content is drawn, and nothing here is edited,
 * so leaving the page has nothing to save.
 */
#include "ui/settings/AccountSettingsView.h"

#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/settings/SettingsPresenter.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double PICTURE_RADIUS = 33;
constexpr Point PICTURE_POSITION { 30, 100 };

}

AccountSettingsView::AccountSettingsView(SettingsPresenter& presenter)
    : SettingsView(presenter)
{
}

void AccountSettingsView::createHeader()
{
    _header = makeDefaultHeader("ACCOUNT_SETTINGS_LABEL", false);
}

void AccountSettingsView::drawBackground()
{
    drawWhiteBackground();
}

void AccountSettingsView::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());
    const auto body = _container->add<MovieClip>("settings.AccountSettings");

    body->add<MockupRoundedMaskedPicture>(presenter().getUserPictureUrl(), PICTURE_RADIUS)
        ->setPosition(PICTURE_POSITION);
    for (const auto& [path, value] :
        { std::pair { "userName", presenter().getFullName() }, { "emailAddress", presenter().getEmailAddress() } }) {
        // The field widens to the right with its text, so a long name or address is not held to
        // the width drawn in the symbol.
        const auto field = body->textField(path);
        field->setAutoSize(AutoSize::Left);
        field->setText(value);
    }

    TranslationManager::setText(body->textField("userLabel"), "USER_LABEL");
    TranslationManager::setText(body->textField("emailLabel"), "EMAIL_LABEL");
    const auto logOut = body->clip("logOutButton");
    TranslationManager::setText(logOut->textField("logOut"), "LOGOUT_LABEL");
    UIButtonUtils::registerButton(logOut);
    // The tap goes straight to the presenter, which has to outlive the button; this view adds no
    // step of its own.
    onTap(logOut, &presenter(), &SettingsPresenter::logOut);
}

void AccountSettingsView::leave()
{
    presenter().dropView();
}

}

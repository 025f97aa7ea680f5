/*
 * Draws pages from a Content record that each subclass hands to the base constructor. The base
 * shows the picture by its frame number, translates the texts, and hides a title or button whose
 * id is empty. The subclasses with a button add only what a tap on it does.
 */
#include "ui/interstitials/TemplateInterstitialView.h"

#include "logic/constant/GameConstants.h"
#include "logic/controller/SessionController.h"
#include "logic/presentation/TranslationManager.h"
#include "nativeExtensions/DeviceCapabilities.h"

namespace ombrix {

// The copied Content holds string_views, not the characters themselves, so whatever a subclass
// passes must outlive the page. The string literals used below do.
TemplateInterstitialView::TemplateInterstitialView(const Content& content)
    : InterstitialPage("interstitials.InterstitialTemplate")
    , _content(content)
{
}

void TemplateInterstitialView::drawPicture()
{
    clip("artAnimation")->gotoAndStop(_content.pictureFrame);
}

void TemplateInterstitialView::drawTexts()
{
    if (_content.buttonLabel.empty())
        child("button")->setVisible(false);
    else
        showButton(_content.buttonLabel, _content.buttonLook);

    const auto title = textField("titleTextAnimation.titleText");
    if (_content.title.empty())
        title->setVisible(false);
    else
        TranslationManager::setText(title, _content.title);
    // The description has no check for an empty id, so each page has to supply one.
    TranslationManager::setText(textField("bodyTextAnimation.bodyText"), _content.description);
}

// With buttonLabel left at its empty default, drawTexts() hides the button, so the tips need no
// actionClicked().
Tip1InterstitialView::Tip1InterstitialView()
    : TemplateInterstitialView(
        { .pictureFrame = 1, .title = "INTERSTITIAL_TIP_A_TITLE", .description = "INTERSTITIAL_TIP_A_DESC" })
{
}

Tip2InterstitialView::Tip2InterstitialView()
    : TemplateInterstitialView(
        { .pictureFrame = 2, .title = "INTERSTITIAL_TIP_B_TITLE", .description = "INTERSTITIAL_TIP_B_DESC" })
{
}

Tip3InterstitialView::Tip3InterstitialView()
    : TemplateInterstitialView(
        { .pictureFrame = 3, .title = "INTERSTITIAL_TIP_C_TITLE", .description = "INTERSTITIAL_TIP_C_DESC" })
{
}

ConnectFacebookInterstitialView::ConnectFacebookInterstitialView()
    : TemplateInterstitialView({
        .pictureFrame = 4,
        .title = "INTERSTITIAL_CONNECT_TITLE",
        .description = "INTERSTITIAL_CONNECT_LABEL",
        .buttonLabel = "INTERSTITIAL_CONNECT_BUTTON_LABEL",
        .buttonLook = ButtonLook::Facebook,
    })
{
}

void ConnectFacebookInterstitialView::actionClicked()
{
    SessionController::instance().pairWithFacebook();
}

// No title is given, so drawTexts() hides the title field and the description stands alone.
LikeFacebookInterstitialView::LikeFacebookInterstitialView()
    : TemplateInterstitialView({
        .pictureFrame = 5,
        .description = "LIKE_US_LABEL",
        .buttonLabel = "INTERSTITIAL_LIKE_BUTTON_LABEL",
        .buttonLook = ButtonLook::Facebook,
    })
{
}

void LikeFacebookInterstitialView::actionClicked()
{
    // Closing starts before the redirect, so the page is already on its way out when the player is
    // sent elsewhere.
    close();
    DeviceCapabilities::instance().redirectToPageId(GameConstants::FACEBOOK_PAGE_ID());
}

FollowUsOnTwitterInterstitialView::FollowUsOnTwitterInterstitialView()
    : TemplateInterstitialView({
        .pictureFrame = 6,
        .description = "FOLLOW_US_LABEL",
        .buttonLabel = "INTERSTITIAL_FOLLOW_BUTTON_LABEL",
        .buttonLook = ButtonLook::Twitter,
    })
{
}

void FollowUsOnTwitterInterstitialView::actionClicked()
{
    close();
    DeviceCapabilities::instance().redirectToTwitterAccount(GameConstants::TWITTER_ACCOUNT_ID);
}

}

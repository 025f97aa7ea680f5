/*
 * Fills in the page for the premium edition in the two steps of the opening that its base class
 * runs: headline and price with the picture, then the three advantages and the button.
 */
#include "ui/interstitials/PlusVersionInterstitialView.h"

#include "logic/presentation/TranslationManager.h"
#include "managers/MobileAppsUtil.h"

namespace ombrix {

namespace {

// Goes into the translated label as it stands, the same for each language.
constexpr auto PRICE = "$1.99";

}

PlusVersionInterstitialView::PlusVersionInterstitialView()
    : InterstitialPage("interstitials.PlusVersionInterstitialTemplate")
{
}

void PlusVersionInterstitialView::drawPicture()
{
    TranslationManager::setText(textField("art.upgradeHeadline"), "INTERSTITIAL_PLUS_TITLE");
    TranslationManager::setText(
        textField("art.upgradePrice"), "INTERSTITIAL_PLUS_PRICE_LABEL", { { "amount", PRICE } });
}

void PlusVersionInterstitialView::drawTexts()
{
    TranslationManager::setText(textField("noAdsAnimation.noAds"), "INTERSTITIAL_PLUS_NO_ADS_LABEL");
    TranslationManager::setText(textField("moreCoinsAnimations.moreCoins"), "INTERSTITIAL_PLUS_MORE_COINS_LABEL");
    TranslationManager::setText(
        textField("maxChallengesAnimation.moreChallenges"), "INTERSTITIAL_PLUS_MORE_CHALLENGES_LABEL");
    showButton("INTERSTITIAL_PLUS_BUTTON_LABEL", ButtonLook::Offer);
}

void PlusVersionInterstitialView::actionClicked()
{
    MobileAppsUtil::launchPlus();
    // This override replaces the default action, so it has to close the page itself; otherwise the
    // page would still be waiting when the player returns.
    close();
}

}

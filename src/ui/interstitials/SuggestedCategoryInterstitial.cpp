/*
 * Sells one category for coins. create() asks the presenter for a category before it builds the
 * page, so the other methods use _category without a null check. The drawing overrides fill the
 * template's placeholders and texts, and the price is placed last because its position is measured
 * from the text just set. A tap on the action button starts the purchase, and _isBuying and the
 * disabled close button hold the page until the presenter answers.
 */
#include "ui/interstitials/SuggestedCategoryInterstitial.h"

#include "base/Text.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/interstitials/InterstitialInvitePresenter.h"

namespace ombrix {

namespace {

constexpr SuggestedCategoryInterstitial::Timeline TIMELINE { .closingFrame = 105 };

constexpr double CATEGORY_ICON_SCALE = 2;
constexpr Point CATEGORY_ICON_POSITION { 120, 120 };
constexpr double FLAG_SCALE = 0.7;
constexpr Point FLAG_POSITION { 48, 48 };

/// The price stands in a gap of blanks, in which the coin is drawn, COIN_LEAD before its first digit. The whole line
/// is centred on the card.
constexpr auto PRICE_GAP = "         ";
// Shorter than the gap itself, and used only to find where it begins. GAP_LENGTH then leads from
// there to the first digit, so it must match the number of blanks in PRICE_GAP.
constexpr std::u16string_view GAP_START = u"     ";
constexpr int GAP_LENGTH = 9;
constexpr double COIN_LEAD = 32.85;
constexpr double CARD_MIDDLE = 320;
/// Where coin and text go when the gap opens the text.
constexpr double LEFT_X = 80;

void addIcon(Sprite& place, const Ref<MovieClip>& icon, double scale, Point position)
{
    place.addChild(icon);
    icon->setScale(scale);
    icon->setPosition(position);
}

}

Ref<SuggestedCategoryInterstitial> SuggestedCategoryInterstitial::create()
{
    auto presenter = make<InterstitialInvitePresenter>();
    auto category = presenter->getPurchasableCategory();
    if (!category)
        return nullptr;
    return make<SuggestedCategoryInterstitial>(std::move(presenter), std::move(category));
}

SuggestedCategoryInterstitial::SuggestedCategoryInterstitial(
    Ref<InterstitialInvitePresenter> presenter, Ref<CategoryViewModel> category)
    : InterstitialPage("interstitials.SuggestedCategoryTemplate", TIMELINE)
    , _presenter(std::move(presenter))
    , _category(std::move(category))
{
}

void SuggestedCategoryInterstitial::drawPicture()
{
    addIcon(*as<Sprite>(child("artAnimation.categoryPlaceholder")), UIUtils::createCategoryIcon(_category->icon()),
        CATEGORY_ICON_SCALE, CATEGORY_ICON_POSITION);
    addIcon(*as<Sprite>(child("artAnimation.flagPlaceholder")),
        UIUtils::createDestinationFlag(_category->destinationIcon()), FLAG_SCALE, FLAG_POSITION);
}

void SuggestedCategoryInterstitial::drawTexts()
{
    showButton("INTERSTITIAL_SUGGESTED_BUTTON_LABEL", ButtonLook::Offer);
    TranslationManager::setText(textField("titleTextAnimation.categoryQuestion"), "INTERSTITIAL_SUGGESTED_TITLE",
        { { "category", _category->name() }, { "country", _category->destinationName() } });
    TranslationManager::setText(textField("bodyTextAnimation.categoryPrice"), "INTERSTITIAL_SUGGESTED_DESC",
        { { "coins", PRICE_GAP + std::to_string(_category->unlockCost()) } });
    placePrice();
}

void SuggestedCategoryInterstitial::placePrice()
{
    const auto price = textField("bodyTextAnimation.categoryPrice");
    // The search runs on UTF-16 because its result is used as a character index. Counted in UTF-8
    // bytes, an accented letter before the gap would shift it. For "Only", nine blanks and "500",
    // the gap is at 4 and the first digit at 4 + 9 = 13.
    const auto gap = toUtf16(price->text()).find(GAP_START);
    const auto firstDigit
        = gap == std::u16string::npos ? std::nullopt : price->charBounds(static_cast<int>(gap) + GAP_LENGTH);
    // With fewer than two characters before the gap, it counts as opening the text. Text and coin
    // then share one x, which puts the coin in the blanks. The same place serves when no gap is
    // found or the digit has no bounds.
    if (gap == std::u16string::npos || gap < 2 || !firstDigit) {
        price->setX(LEFT_X);
        child("bodyTextAnimation.coin")->setX(LEFT_X);
    } else {
        const double firstLeft = price->charBounds(0).value_or(*firstDigit).x;
        // Subtracting firstLeft centres the visible characters, not the field's edge. With a text
        // 400 wide that starts 2 into its field, x is 320 - 200 - 2 = 118, so the characters run
        // from 120 to 520. A first digit at 150 then puts the coin at 118 + 150 - 32.85 = 235.15.
        price->setX(CARD_MIDDLE - price->textWidth() / 2 - firstLeft);
        child("bodyTextAnimation.coin")->setX(price->x() + firstDigit->x - COIN_LEAD);
    }
}

void SuggestedCategoryInterstitial::actionClicked()
{
    // The exchange sets the flag and returns its old value, so a second tap during a purchase does
    // not buy again. Success leaves the flag set, as the page is moving on, while an error clears
    // it for another try.
    if (std::exchange(_isBuying, true))
        return;
    // The unlock animation lets taps through to the page, which must not close and lead on while it plays.
    child("closeButton")->setTouchable(false);
    _presenter->purchaseCategory(*_category)
        .onSuccess(this, &SuggestedCategoryInterstitial::showNextScreen)
        .onError(this, [this] {
            _isBuying = false;
            child("closeButton")->setTouchable(true);
        });
}

}

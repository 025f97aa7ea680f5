#pragma once

#include "ui/interstitials/InterstitialPage.h"

namespace ombrix {

class CategoryViewModel;
class InterstitialInvitePresenter;

/// Offers a category that the player can buy now with coins. Bought, it leads on once its unlock animation has played.
class SuggestedCategoryInterstitial final : public InterstitialPage {
public:
    /// Null when no category can be bought, since the page would have nothing to offer.
    static Ref<SuggestedCategoryInterstitial> create();

    SuggestedCategoryInterstitial(Ref<InterstitialInvitePresenter> presenter, Ref<CategoryViewModel> category);

private:
    void drawPicture() override;
    void drawTexts() override;
    void actionClicked() override;
    void placePrice();

    Ref<InterstitialInvitePresenter> _presenter;
    Ref<CategoryViewModel> _category;
    bool _isBuying = false;
};

}

#pragma once

#include "base/Future.h"

#include <string>

namespace ombrix {

class CategoryViewModel;

/// Buys a category on offer from one page, however fast the player taps: one purchase at a time, and none after one
/// that succeeded. A failure shows its error and lets the player try again.
///
///     _purchase = make<CategoryPurchase>(AnalyticsConstants::REF_PURCHASE_FROM_INTERSTITIAL);
///     _purchase->buy(*category).onSuccess(this, &Page::showNextScreen);
class CategoryPurchase final : public Owner {
public:
    /// `ref` names the page to the shop's analytics.
    explicit CategoryPurchase(std::string ref);

    /// Fails with no error during a purchase, and after one that succeeded.
    Future<Unit> buy(const CategoryViewModel& category);

private:
    std::string _ref;
    bool _isBusy = false;
};

}

#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/model/Purchasables.h"

namespace ombrix {

class KivMe;

/// Spends coins and claims rewards. The back-end decides, and its answer replaces the wallet. An item is read at once,
/// so it may be a temporary; `ref` tells the analytics where a purchase began.
class ShopController : public Singleton<ShopController> {
public:
    /// Asks the player first, unless the item is free. Fails with nothing when the item is owned already or the player
    /// declines, and with NOT_ENOUGH_COINS_IN_SHOP_ERROR when the balance on show is too low.
    Future<Unit> purchaseItem(const IPurchasable& item, const std::string& ref);

    /// Unlocks a category for having invited `friends`. Fails with nothing when it is owned already.
    Future<Unit> purchaseWithFriends(const IPurchasable& item, const std::string& friends, const std::string& ref = {});

    /// The coins show at once, and are taken back if the claim fails.
    Future<Unit> claimLevelUpReward(const IPurchasable& item);

    /// These two send nothing when the player is not entitled.
    Future<Ref<KivMe>> claimFacebookReward();
    Future<Ref<KivMe>> claimPremiumReward();

    bool hasPurchasedItem(const IPurchasable& item) const;

    Future<Unit> showUnlockCategoryPopUp(Ref<Category> category, bool canPlayItAfter);
    /// The one that the unlock pop-up shows, or last showed.
    const Ref<Category>& getUnlockedCategory() const { return _categoryUnlocked; }

    void showCategoryShop(const std::string& ref);

private:
    Ref<Category> _categoryUnlocked;
};

}

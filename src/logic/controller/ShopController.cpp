/*
 * Sends purchases and reward claims to the server as receipts and lets the answer update the
 * player's wallet. The public calls first settle locally whether a request is needed, and each one
 * that goes out passes through the same helper, which checks the answer and applies it. Follow-up
 * work such as analytics, the social network post and souvenir counting is chained behind that
 * helper, so it runs after the wallet has been updated and is skipped on failure.
 */
#include "logic/controller/ShopController.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/ShareController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix {

namespace {

/// Stands in for an item while the player decides.
class ItemCopy final : public IPurchasable {
public:
    // Reads all five values at once and keeps no link to the original, so the caller's item may be
    // gone by the time the pop-up is answered.
    explicit ItemCopy(const IPurchasable& item)
        : _name(item.name())
        , _type(item.type())
        , _id(item.id())
        , _store(item.store())
        , _cost(item.cost())
    {
    }

    std::string name() const override { return _name; }
    std::string type() const override { return _type; }
    std::string id() const override { return _id; }
    std::string store() const override { return _store; }
    int cost() const override { return _cost; }

private:
    std::string _name;
    std::string _type;
    std::string _id;
    std::string _store;
    int _cost;
};

// Builds the id that the server knows the item by: type "category" with id "12" gives
// "category.12", and an item without an id gives its type alone.
Json receiptFor(const IPurchasable& item)
{
    return { { "storeId", item.id().empty() ? item.type() : item.type() + "." + item.id() } };
}

// Looks up the logged-in player's record under update, user and the player's id. Without a
// purchasedItems object in it the answer counts as a server error and the wallet stays untouched,
// so a malformed answer can't replace good data.
Either<Unit> applyAnswer(const Json& answer)
{
    const auto me = Kiv::me();
    const Json& record = member(answer, "update", "user", me ? me->id() : "");
    if (!member(record, "purchasedItems").is_object())
        return Either<Unit>::Left(ServerError(KivSdkErrors::SERVER_ERROR, answer));
    UserProxy::instance().updatePurchase(record);
    return Either<Unit>::Right({});
}

// The answer is refined before the error handler is attached, so one that applyAnswer rejects
// leads to a refresh just as a failed call does.
Future<Unit> send(const Json& receipt, const IPurchasable& item)
{
    // An answer lost on the way leaves the wallet as the server has it unknown, so it is asked for.
    return ServerCallManager::instance()
        .purchaseItem({ { "receipt", toJsonText(receipt) } }, item)
        .refine(&applyAnswer)
        .onError([] { UserProxy::instance().refresh(); });
}

}

Future<Unit> ShopController::purchaseItem(const IPurchasable& item, const std::string& ref)
{
    if (hasPurchasedItem(item))
        return Future<Unit>::failed();
    if (UserProxy::instance().getUserCoins() < item.cost())
        return Future<Unit>::failed(PopUpErrorConstants::NOT_ENOUGH_COINS_IN_SHOP_ERROR);
    // A free item skips the pop-up and also everything chained behind it below: no analytics
    // event, no post and no souvenir counting.
    if (item.cost() <= 0)
        return send(receiptFor(item), item);

    // The reference `item` must not be used in the callbacks, as they run after this method has
    // returned. They hold their own copy, id and cost instead.
    return screens()
        .showPopUp(PopUpInfoConstants::CONFIRM_PURCHASE, make<CustomTextData>(item))
        .chain([item = ItemCopy(item)] { return send(receiptFor(item), item); })
        .map([ref, id = item.id(), cost = item.cost()] {
            // The price is part of the logged id: item "12" bought for 50 coins is logged as
            // "12_50".
            natives().tracker->logEvent(
                AnalyticsConstants::CATEGORY_PURCHASED, { { "ref", ref }, { "id", id + "_" + std::to_string(cost) } });
            ShareController::instance().shareUnlockCategoryOpenGraph(id);
            SouvenirController::instance().updateUserProgressionAfterPurchase(cost);
        });
}

Future<Unit> ShopController::purchaseWithFriends(
    const IPurchasable& item, const std::string& friends, const std::string& ref)
{
    if (hasPurchasedItem(item))
        return Future<Unit>::failed();
    // The "friends" part sets this receipt apart from one for coins: "category.friends.12" against
    // "category.12". No balance is checked, and no coins are counted as spent for the souvenirs.
    return send({ { "storeId", item.type() + ".friends." + item.id() }, { "friends", friends } }, item)
        .map([ref, id = item.id()] {
            natives().tracker->logEvent(
                AnalyticsConstants::CATEGORY_PURCHASED_WITH_FRIENDS, { { "ref", ref }, { "id", id } });
            ShareController::instance().shareUnlockCategoryOpenGraph(id);
        });
}

Future<Unit> ShopController::claimLevelUpReward(const IPurchasable& item)
{
    // Added before the request goes out, so the balance rises without waiting. The error handler
    // has to subtract exactly the same amount.
    UserProxy::instance().addCoinsWon(PurchasableReward::COINS);
    return send(receiptFor(item), item)
        .onSuccess([] { natives().tracker->logEvent(AnalyticsConstants::COINS_LEVELUP); })
        .onError([] { UserProxy::instance().addCoinsWon(-PurchasableReward::COINS); });
}

Future<Ref<KivMe>> ShopController::claimFacebookReward()
{
    const auto me = Kiv::me();
    const auto facebookId = me && me->profile() ? me->profile()->facebookID() : "";
    // Covers a missing player, a missing profile and a profile without a Facebook id. The future
    // completes rather than fails, and its player may be null.
    if (facebookId.empty())
        return Future<Ref<KivMe>>::completed(me);

    const PurchasableFacebookReward reward;
    Json receipt = receiptFor(reward);
    receipt["facebookId"] = facebookId;
    // Kiv::me is called only once the answer has been applied, so the caller gets the player as of
    // then and not the one read above.
    return send(receipt, reward).map(&Kiv::me);
}

Future<Ref<KivMe>> ShopController::claimPremiumReward()
{
    const PurchasablePremiumReward reward;
    // Completes with the current player, so a caller can't tell from the result whether a reward
    // was claimed just now or there was nothing to claim.
    if (Game::config().HAS_AD || UserProxy::instance().hasClaimedBonus(reward.type()))
        return Future<Ref<KivMe>>::completed(Kiv::me());
    return send(receiptFor(reward), reward).map(&Kiv::me);
}

bool ShopController::hasPurchasedItem(const IPurchasable& item) const
{
    return UserProxy::instance().hasPurchasedItem(item);
}

Future<Unit> ShopController::showUnlockCategoryPopUp(Ref<Category> category, bool canPlayItAfter)
{
    // Stored before the pop-up opens, because getUnlockedCategory() is where the category to show
    // is read from.
    _categoryUnlocked = std::move(category);
    return screens().showCategoryUnlockPopUp(canPlayItAfter ? IScreenManager::UNLOCK_CAN_PLAY_IT_AFTER : "");
}

void ShopController::showCategoryShop(const std::string& ref)
{
    const Json properties = { { "ref", ref } };
    screens().showCategoryShopScreen(ref);
    natives().tracker->logEvent(AnalyticsConstants::SHOW_CATEGORY_SHOP, properties);
}

}

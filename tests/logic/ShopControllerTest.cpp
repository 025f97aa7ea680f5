/*
 * Buys categories and claims rewards against a local backend, then compares the wallet, the
 * tracked events and the requests sent. A purchase with a price asks through a pop-up first, so a
 * test must confirm or dismiss it before awaiting the future. The player starts with 100 coins,
 * and the categories are chosen around that: 101 is free, 102 costs exactly 100, and 104 costs
 * more than the player has.
 */
#include "logic/controller/ShopController.h"
#include "PlayerTest.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

namespace {

using testing::IsEmpty;

class ShopControllerTest : public PlayerTest {
protected:
    static ShopController& shop() { return ShopController::instance(); }

    static Future<Unit> buy(const std::string& categoryId)
    {
        return shop().purchaseItem(
            PurchasableCategory(*SelectionDBProxy::instance().getCategory(categoryId), "USA"), "shop");
    }

    static Future<Unit> claimLevel(int level)
    {
        return shop().claimLevelUpReward(PurchasableReward(*SelectionDBProxy::instance().getDestination(USA), level));
    }
};

TEST_F(ShopControllerTest, SpendingToExactlyZeroNeverShowsTheStartingCoinsAgain)
{
    const auto ada = startPlaying("ada");
    // The price equals the whole wallet, so the balance ends at 0. That 0 has to be kept as a real
    // balance through a refresh and a restart, and must not be taken for a missing value that the
    // 100 starting coins would fill.
    const auto purchase = buy("102");
    EXPECT_EQ(screens->popUp().data->formatText("{item}: {price}"), "USA - Visitors: 100");
    confirmPopUp();
    await(purchase);
    EXPECT_EQ(user().getUserCoins(), 0);
    EXPECT_EQ(gameNatives.tracker->events["Category purchased"].at(0)["id"], "102_100");
    EXPECT_EQ(stored(ada, "souvenirProgress")["coinsSpent"], 100);

    user().setHasSeenBot();
    await(user().refresh());
    EXPECT_EQ(user().getUserCoins(), 0);

    // With these requests failing throughout, the restarted game can only show what the device
    // kept.
    backend.replaceAnswers({ "/get", LocalBackend::ALWAYS }, SERVER_TROUBLE);
    restart();
    ASSERT_TRUE(user().isUserRegistered());
    EXPECT_EQ(user().getUserCoins(), 0);
    EXPECT_TRUE(user().hasPurchasedItemId("102"));
}

TEST_F(ShopControllerTest, AFreeCategoryIsTakenWithoutAskingAndOnlyOnce)
{
    startPlaying("ada");
    await(buy("101"));
    EXPECT_TRUE(user().hasPurchasedItemId("101"));
    EXPECT_THAT(gameNatives.tracker->events["Category purchased"], IsEmpty());
    // The second attempt fails with an empty error before reaching the server, which is why only
    // one request is counted.
    EXPECT_TRUE(awaitError(buy("101")).isNothing());
    EXPECT_EQ(backend.requests("/shop/purchase").size(), 1u);
}

TEST_F(ShopControllerTest, APurchaseThatFailsLeavesTheWalletAlone)
{
    startPlaying("ada");
    EXPECT_EQ(awaitError(buy("104")), PopUpErrorConstants::NOT_ENOUGH_COINS_IN_SHOP_ERROR);

    const auto declined = buy("103");
    dismissPopUp();
    EXPECT_TRUE(awaitError(declined).isNothing());
    EXPECT_THAT(backend.requests("/shop/purchase"), IsEmpty());

    // An answer whose update is empty counts as a failure just like a server error, so nothing is
    // taken from the wallet.
    for (const auto* answer : { SERVER_TROUBLE, R"({"update":{}})" }) {
        backend.replaceAnswers({ "/shop/purchase" }, answer);
        const auto purchase = buy("103");
        confirmPopUp();
        EXPECT_EQ(awaitError(purchase), "SERVER_ERROR");
    }
    EXPECT_EQ(user().getUserCoins(), 100);
    EXPECT_EQ(user().getPurchasedItemsCount(), 0);
}

TEST_F(ShopControllerTest, InvitationsUnlockWithoutCoins)
{
    startPlaying("ada");
    addSocialIdentity("11", "Zoe");
    addSocialIdentity("12", "Cyd");
    // The query string is the answer of the friend request, with the invited ids under "to". Two
    // friends unlock 103, and the 100 coins stay.
    await(shop().purchaseWithFriends(*SelectionDBProxy::instance().getCategory("103"), "request=9&to[0]=11&to[1]=12"));
    EXPECT_TRUE(user().hasPurchasedItemId("103"));
    EXPECT_EQ(user().getUserCoins(), 100);
}

TEST_F(ShopControllerTest, ALevelsRewardShowsAtOnceAndIsTakenBackWhenTheClaimFails)
{
    startPlaying("ada", { { "destination", { { USA, 5 } } } });
    user().unsyncUserCoins();
    backend.replaceAnswers({ "/shop/purchase" }, SERVER_TROUBLE);
    const auto claim = claimLevel(2);
    // The 25 coins are added before the server has answered. The failed claim takes them back, so
    // the second one ends at 125 and the earned total is 25, not 50.
    EXPECT_EQ(user().getUserCoins(), 125);
    awaitError(claim);
    EXPECT_EQ(user().getUserCoins(), 100);

    await(claimLevel(2));
    EXPECT_EQ(user().getUserCoins(), 125);
    EXPECT_EQ(user().getTrackedEarnedCoins(), 25);
}

TEST_F(ShopControllerTest, ThePremiumBonusIsClaimedAtThatEditionsFirstStartOnly)
{
    startPlaying("ada");
    EXPECT_EQ(user().getUserCoins(), 100);
    isPremium = true;
    restart();
    // The second restart must not claim again: 100 coins and one bonus of 200 make 300.
    restart();
    EXPECT_EQ(user().getUserCoins(), 300);
    EXPECT_EQ(backend.requests("/shop/purchase").size(), 1u);
}

}

}

/*
 * Plays through the shop from the home screen: the grid of destinations, the categories of the
 * USA, and the pop-ups of a purchase. Results are read from the tiles and counters on the screen,
 * and from the number of purchase requests that reached the backend, which shows when a tap must
 * have no effect. The back key needs another device, so a derived fixture chooses it before the
 * player starts.
 */
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "platform/symbols/MovieClip.h"
#include "support/AppTest.h"

namespace ombrix {

namespace {

// Of the test catalogue's USA, for a new player with 100 coins at level 1.
constexpr auto VISITORS = "category102"; // 100 coins
constexpr auto NEIGHBOURS = "category103"; // from level 2
constexpr auto RARITIES = "category104"; // 150 coins
constexpr auto WILDLIFE = "category101"; // free

constexpr Point HEADER_ARROW { 40, 48 };
constexpr Point HEADER_TITLE { 320, 48 };
// The footer's frame number while the shop is open.
constexpr int CATEGORY_TAB_FRAME = 2;

class ShopScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The device is chosen before the player starts, so the whole session runs on it.
        if (hasBackKey)
            useDevice("android");
        ada = startPlaying("ada");
    }

    void openShop()
    {
        tap("shopButton");
        until("ShopDestinationsView");
    }

    void openUsa()
    {
        openShop();
        tap(saying("USA"));
        until("ShopCategoriesView");
    }

    /// Confirms the purchase, and waits until the unlock pop-up shows.
    void confirm()
    {
        tap("successButton");
        until("UnlockPopUpView");
    }

    // A pop-up leaves with an animation, so its absence has to be waited for.
    void awaitNoPopUp()
    {
        Hand::until("no pop-up", [] { return popUpCount() == 0; });
    }

    /// It has the owned look, and stands below the owned section's tab.
    static bool isOwned(const std::string& tile)
    {
        // One snapshot of the scene serves both lookups, so the tile and the tab are compared at
        // the same moment.
        const drive::Scene scene;
        // Tile and tab may have different parents, so their tops are compared in stage
        // coordinates.
        const auto top = [&](const std::string& name) { return scene.get(name).object->localToGlobal({}).y; };
        return scene.find(tile + ".stars") && top(tile) > top("ownedCategories");
    }

    std::size_t purchasesSent() const { return backend.requests("/shop/purchase").size(); }

    bool hasBackKey = false;
    Player ada;
};

class ShopWithBackKeyTest : public ShopScreenTest {
protected:
    // Set in the constructor because SetUp, which reads the flag, runs after it.
    ShopWithBackKeyTest() { hasBackKey = true; }
};

// A new player has exactly the 100 coins that the category costs, so the purchase takes the
// balance to 0 and the count from 0/4 to 1/4.
TEST_F(ShopScreenTest, APurchaseLowersTheCoinsAndMovesTheTileAmongTheOwned)
{
    openShop();
    EXPECT_EQ(textOf("userCoinAmount"), "100");
    EXPECT_EQ(find<MovieClip>("footer")->currentFrame(), CATEGORY_TAB_FRAME);

    tap(saying("USA"));
    until("ShopCategoriesView");
    // The free category already stands among the owned ones, yet it does not raise this count.
    EXPECT_EQ(textOf("categoryAmount"), "0/4");
    EXPECT_LT(find("levelUp")->stageBounds().right(), find("levelNumber")->stageBounds().x) << "Level 1, not 1 Level";
    EXPECT_TRUE(isOwned(WILDLIFE));
    EXPECT_FALSE(isOwned(VISITORS));
    EXPECT_TRUE(shows(saying("Unlock at Level 2"))) << "Neighbours wait for a level";

    tap(VISITORS);
    until(saying("Are you sure?"));
    confirm();
    awaitNoPopUp();

    EXPECT_EQ(purchasesSent(), 1u);
    EXPECT_EQ(textOf("userCoinAmount"), "0");
    EXPECT_EQ(textOf("categoryAmount"), "1/4");
    EXPECT_TRUE(isOwned(VISITORS));
    EXPECT_FALSE(isOwned(RARITIES));
}

// Covers each way in which a tap ends without a purchase: 150 coins asked of a player who has 100,
// a level not reached, and a confirmation declined. The request count is checked once at the end,
// for all three.
TEST_F(ShopScreenTest, NothingIsSentForTooFewCoinsAnUnaffordableOrLockedTileOrADeclinedConfirmation)
{
    openUsa();
    tap(RARITIES);
    until(saying("Not enough coins"));
    EXPECT_FALSE(shows(saying("Are you sure?")));
    tap(saying("OK"));
    awaitNoPopUp();

    tap(NEIGHBOURS);
    // Nothing is expected to appear, so there is no event to wait for and a fixed pause has to do.
    wait(500);
    EXPECT_EQ(popUpCount(), 0);

    tap(VISITORS);
    until(saying("Are you sure?"));
    tap("errorButton");
    awaitNoPopUp();
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(purchasesSent(), 0u);
    EXPECT_EQ(textOf("userCoinAmount"), "100");

    // Declined, it can be bought at the next tap.
    tap(VISITORS);
    until(saying("Are you sure?"));
}

// The second tap comes while the first purchase is still running. It raises the veil, which must
// fall when that purchase ends and not stay up for good.
TEST_F(ShopScreenTest, ATapDuringAPurchaseVeilsTheScreenOnlyUntilThePurchaseEnds)
{
    openUsa();
    tap(VISITORS);
    until(saying("Are you sure?"));
    confirm();

    // The unlock animation lets touches through, to a tile still for sale.
    tap(RARITIES);
    EXPECT_TRUE(isLoading());
    awaitNoPopUp();
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(isOwned(VISITORS));
    // The tap on the second tile sent no request of its own.
    EXPECT_EQ(purchasesSent(), 1u);
}

// From the categories each way must lead to the grid and no further; leaving the shop takes
// another back press.
TEST_F(ShopWithBackKeyTest, EachWayBackGoesOneStep)
{
    // The ways are kept as functions so that one loop can try them all from the same starting
    // point, the open categories.
    const std::vector<std::pair<std::string, std::function<void()>>> waysBack {
        { "back key", [this] { press(Key::Back); } },
        { "header arrow", [this] { tap(HEADER_ARROW); } },
        { "footer", [this] { tap("footer"); } },
    };
    openShop();
    for (const auto& [name, goBack] : waysBack) {
        tap(saying("USA"));
        until("ShopCategoriesView");
        goBack();
        until("ShopDestinationsView");
        EXPECT_FALSE(shows("ShopCategoriesView")) << name;
    }

    // On the grid, the footer and the header's title lead nowhere.
    tap("footer");
    tap(HEADER_TITLE);
    wait(300);
    EXPECT_EQ(screen(), "ShopScreen");
    EXPECT_TRUE(shows("ShopDestinationsView"));
    press(Key::Back);
    until("PvpScreen");
}

// Two categories obtained give a badge of 2, and the third, merely unlocked, is not counted.
TEST_F(ShopScreenTest, ADestinationsBadgeCountsItsCategoriesJustObtainedUntilTheyAreSeen)
{
    // As a level-up's gifts leave them; the shop leaves out those that were merely unlocked.
    auto& badges = NotificationNewBadgesProxy::instance();
    // The badge store takes the bare number, without the "category" prefix that the tiles' names
    // carry.
    badges.addsCategoryNewlyPurchased("102");
    badges.addsCategoryNewlyPurchased("104");
    badges.addsCategoryNewlyUnlocked("103");

    openShop();
    EXPECT_TRUE(shows("USA.badge"));
    EXPECT_EQ(textOf("USA.badge.notificationNumber"), "2");
    EXPECT_FALSE(shows("France.badge"));

    tap(saying("USA"));
    until("ShopCategoriesView");
    // Opening the destination counts as seeing its categories: the marks remain for this visit,
    // but the badge is gone on return to the grid.
    EXPECT_TRUE(shows(saying("Unlocked!"))) << "this visit still shows the marks";
    tap(HEADER_ARROW);
    until("ShopDestinationsView");
    EXPECT_FALSE(shows("USA.badge"));
}

}

}

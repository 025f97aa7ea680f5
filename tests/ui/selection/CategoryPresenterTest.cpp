/*
 * Exercises a category presenter directly, sending it purchase intents where a player would tap.
 * The fixture carries a challenge through to the category screen, and the test then follows one
 * purchase from a doubled intent to its dismissal. The state of the shared screens object shows
 * whether the veil and the single confirmation come and go as they must.
 */
#include "ui/selection/CategoryPresenter.h"
#include "base/Lists.h"
#include "logic/controller/SelectionController.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "support/QuizTest.h"
#include "ui/common/CategoryViewModel.h"

namespace ombrix {

namespace {

class CategoryPresenterTest : public QuizTest {
protected:
    void SetUp() override
    {
        // Bob plays first under his own profile, because ada needs an existing player to
        // challenge; her profile comes last and so is the one in use.
        switchProfile("bob");
        bob = startPlaying("bob");
        switchProfile("ada");
        startPlaying("ada");
        challenge(bob);
        SelectionController::instance().onDestinationSelected(SelectionDBProxy::instance().getDestination(USA));
        awaitScreen("CategoryScreen");
        presenter = make<CategoryPresenter>();
    }

    // Gives a position, not an id, since that is what onCategoryPurchaseIntent takes.
    std::size_t firstPurchasable() const
    {
        const auto& categories = presenter->getCategories();
        for (std::size_t position = 0; position < categories.size(); ++position) {
            if (categories[position]->isPurchasable())
                return position;
        }
        throw std::runtime_error("The test catalogue has no category for sale in the USA");
    }

    Player bob;
    Ref<CategoryPresenter> presenter;
};

TEST_F(CategoryPresenterTest, ASecondTapDuringAPurchaseVeilsOnlyUntilThePurchaseEnds)
{
    const auto position = firstPurchasable();
    const int coins = UserProxy::instance().getUserCoins();
    presenter->onCategoryPurchaseIntent(position);
    presenter->onCategoryPurchaseIntent(position);
    EXPECT_TRUE(screens->isLoading);
    ASSERT_EQ(screens->popUpIds().size(), 1u) << "one confirmation, however often it is tapped";

    // Dismissing declines the purchase, so after settling the veil is gone and the coins are
    // unchanged.
    screens->dismiss();
    settle();
    EXPECT_FALSE(screens->isLoading);
    EXPECT_EQ(screens->current(), "CategoryScreen");
    EXPECT_EQ(UserProxy::instance().getUserCoins(), coins);

    // Declined, the tile can be bought again.
    presenter->onCategoryPurchaseIntent(position);
    EXPECT_EQ(screens->popUpIds().size(), 1u);
}

}

}

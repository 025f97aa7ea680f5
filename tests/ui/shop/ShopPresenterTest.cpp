/*
 * Feeds a mixed list of categories to the shop's comparison function and checks the whole
 * resulting order, with no screen involved. Each entry differs from the others in price, level or
 * newness, so that every sorting rule decides at least one neighbouring pair.
 */
#include "ui/shop/ShopPresenter.h"
#include "base/Lists.h"
#include "logic/presentation/UIUtils.h"
#include "support/GameTest.h"
#include "ui/common/CategoryViewModel.h"

namespace ombrix {

namespace {

constexpr auto USA = "6473924464345088";

class ShopPresenterTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        startPlaying("ada");
    }

    /// In a destination where the player is at level 1. A price of 0 makes it free.
    static Ref<CategoryViewModel> category(const std::string& name, int cost, int level, bool isNew = false)
    {
        Json entry = { { "id", name }, { "name", name }, { "unlockCost", cost }, { "unlockLvl", level } };
        if (isNew)
            entry["availableOn"] = UIUtils::getTodayTimestamp();
        // The destination's id goes along because the level that counts is the player's level
        // there.
        return make<CategoryViewModel>(make<Category>(entry), USA);
    }
};

TEST_F(ShopPresenterTest, LockedCategoriesComeFirstTheNewOnesForSaleByNameAndTheOthersByLevel)
{
    // Alpha and Gamma are new and for sale at level 1, so they lead by name. Old, Beta, Delta and
    // Free later follow by levels 1, 2, 3 and 4, since being new does not help Delta at level 3.
    // The two unlocked ones come last, with capitals before small letters: Zoo, then apple.
    std::vector<Ref<CategoryViewModel>> categories {
        category("apple", 0, 1),
        category("Gamma", 50, 1, true),
        category("Beta", 50, 2),
        category("Delta", 50, 3, true), // new, but out of reach
        category("Zoo", 0, 1),
        category("Alpha", 50, 1, true),
        category("Old", 50, 1),
        category("Free later", 0, 4),
    };
    std::ranges::stable_sort(categories, ShopPresenter::sortCategoryFunction);
    EXPECT_THAT(mapped(categories, &CategoryViewModel::name),
        testing::ElementsAre("Alpha", "Gamma", "Old", "Beta", "Delta", "Free later", "Zoo", "apple"));
}

}

}

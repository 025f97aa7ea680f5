/*
 * Checks what the catalogue offers a player: the order of the destinations and the state of the
 * categories. The fixture signs a player in and waits until destinations and categories have
 * loaded, because the tests then read both synchronously.
 */
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "logic/controller/SelectionController.h"
#include "support/GameTest.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/DestinationSortHelper.h"

namespace ombrix {

namespace {

class CatalogueViews : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        startPlaying("ada");
        await(SelectionDBProxy::instance().checkDestinationLoaded());
        await(SelectionDBProxy::instance().checkCategoriesLoaded());
    }
};

}

TEST_F(CatalogueViews, OfferTheDestinationOfThePlayersCountryFirst)
{
    // A lower-case "fr" does not bring France to the front, nor does a bare "US" bring the USA.
    const std::pair<const char*, const char*> cases[] = {
        { "Austin, Texas, US", "USA" },
        { "Berlin, DE", "France" },
        { "Lund, SE", "USA" },
        { "Paris, fr", "USA" },
        { "US", "France" },
        { "Osaka, JP", "France" },
    };
    for (const auto& [location, first] : cases) {
        KivEditableProfile profile(Kiv::me());
        profile.setLocation(location);
        // getOrderedDestinations takes no location, so the new one can reach it only through the
        // profile, whose update has to finish first.
        await(Kiv::accountService().updateMeProfile(profile));
        EXPECT_EQ(DestinationSortHelper::getOrderedDestinations().front()->name(), first) << location;
    }
}

TEST_F(CatalogueViews, TellPlayableCategoriesFromPurchasableAndLockedOnes)
{
    const auto model = [](const char* id) {
        return make<CategoryViewModel>(
            SelectionController::instance().getCategoriesInfo({ id }).at(0), "6473924464345088");
    };
    EXPECT_FALSE(model("101")->locked());
    EXPECT_TRUE(model("102")->locked() && model("102")->isPurchasable());
    EXPECT_TRUE(model("103")->locked() && !model("103")->isPurchasable());
    EXPECT_EQ(model("101")->destinationIcon(), "USA");
}

}

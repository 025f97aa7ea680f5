/*
 * Checks the order in which destinations are offered, by saving a location in the player's profile
 * and reading the sorted ids back. The expected order is built separately from the controller's
 * destinations, so the helper under test does not supply its own answer.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "logic/controller/SelectionController.h"
#include "logic/model/Destination.h"
#include "support/QuizTest.h"
#include "ui/common/DestinationSortHelper.h"
#include "ui/common/DestinationViewModel.h"

namespace ombrix {

namespace {

class DestinationOrderTest : public QuizTest {
protected:
    void SetUp() override
    {
        switchProfile("ada");
        startPlaying("ada");
    }

    // The update is awaited before sorting, so the order is read with the new location in place.
    std::vector<std::string> orderFrom(const std::string& location)
    {
        KivEditableProfile profile(Kiv::me());
        profile.setLocation(location);
        await(Kiv::accountService().updateMeProfile(profile));
        return mapped(DestinationSortHelper::getOrderedDestinations<DestinationViewModel>(),
            [](const Ref<DestinationViewModel>& destination) { return destination->id(); });
    }

    static std::vector<std::string> byName()
    {
        auto destinations = SelectionController::instance().getDestinations();
        // Names are compared in lower case and as UTF-16 units, so capitals do not affect the
        // order.
        sortBy(destinations, [](const Ref<Destination>& each) { return toUtf16(toLower(each->localName())); });
        return mapped(destinations, [](const Ref<Destination>& each) { return each->id(); });
    }
};

TEST_F(DestinationOrderTest, ThePlayersCountryComesFirstAndTheRestByName)
{
    const auto alphabetical = byName();
    // The USA, which also stands for every country that the table lacks, is not the first by name.
    ASSERT_GE(alphabetical.size(), 2u);
    ASSERT_NE(alphabetical.front(), USA);

    struct Case {
        std::string location;
        std::string first;
    };
    // The country is the code after the comma, in capitals: SE is not in the table and "fr" does
    // not match, so both fall back to the USA. Without a comma, as in "FR" or an empty location,
    // no country is moved and the order stays alphabetical.
    for (const auto& [location, first] : std::vector<Case> {
             { "Lyon, Rhône, FR", FRANCE },
             { "Stockholm, SE", USA },
             { "Lyon, fr", USA },
             { "FR", alphabetical.front() },
             { "", alphabetical.front() },
         }) {
        SCOPED_TRACE(location);
        const auto order = orderFrom(location);
        ASSERT_EQ(order.size(), alphabetical.size());
        EXPECT_EQ(order.front(), first);
        // Taking the expected first id out of the alphabetical list leaves what must follow, so a
        // moved country may not appear twice.
        auto rest = alphabetical;
        std::erase(rest, first);
        EXPECT_EQ(std::vector(order.begin() + 1, order.end()), rest);
    }
}

}

}

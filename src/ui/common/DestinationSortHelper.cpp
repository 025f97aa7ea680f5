/*
 * Takes the player's country from the end of the profile's location, maps it through a fixed table
 * to one destination id, and sorts the destinations with that one in front and the others by local
 * name. Without a profile or a country the id is empty, matches no listed id, and the names
 * decide.
 */
#include "ui/common/DestinationSortHelper.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/controller/SelectionController.h"

#include <array>

namespace ombrix {

namespace {

struct ForcedDestination {
    std::string_view id;
    std::string_view countryCodes;
};

/// The last one also serves every country that is not listed.
constexpr auto FORCED_DESTINATIONS = std::to_array<ForcedDestination>({
    { "5731972085186560", "AU" },
    { "5763263606292480", "CA" },
    { "5747862927310848", "AF CN HK IN KH KP LK MM MN MO MV MY PH SG TH TW VN" },
    { "4828960579911680", "AT BE CH CI CM CZ DE FR GF HU LU MC MF PT TF" },
    { "5691726094139392", "GR HR IT ME" },
    { "5189192371929088", "JP" },
    { "5766087547289600", "NZ" },
    { "4884776095842304", "AD BR CL ES MA" },
    { "5101363511951360", "AE BV DK GB IE NL NO SW VG ZA" },
    { "6473924464345088", "US" },
});

/// Empty for a location that does not end in a country.
std::string_view destinationIdFor(const std::string& location)
{
    const auto parts = split(location, ", ");
    if (parts.size() < 2)
        return {};
    for (const auto& [id, countryCodes] : FORCED_DESTINATIONS) {
        // For "Lyon, FR" the last part is "FR", found in the row of 4828960579911680. The codes
        // are split before the comparison, so only a whole code matches, in the same case.
        if (includes(split(countryCodes, " "), parts.back()))
            return id;
    }
    return FORCED_DESTINATIONS.back().id;
}

}

std::vector<Ref<Destination>> DestinationSortHelper::getOrderedDestinations()
{
    const auto me = Kiv::me();
    const auto promotedId = destinationIdFor(me && me->profile() ? me->profile()->location() : "");

    auto destinations = SelectionController::instance().getDestinations();
    sortBy(destinations, [&](const Ref<Destination>& destination) {
        // False sorts before true, so the promoted destination leads. Lower case keeps capitals
        // from splitting the names into two runs.
        return std::pair(destination->id() != promotedId, toUtf16(toLower(destination->localName())));
    });
    return destinations;
}

}

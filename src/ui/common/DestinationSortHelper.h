#pragma once

#include "base/Lists.h"
#include "logic/model/Destination.h"

namespace ombrix {

/// The order in which destinations are offered: the one for the player's part of the world, then the rest by name.
class DestinationSortHelper {
public:
    static std::vector<Ref<Destination>> getOrderedDestinations();

    /// The same, each in a view model: `getOrderedDestinations<ShopDestinationViewModel>()`.
    template<std::derived_from<Owner> ViewModel>
    static std::vector<Ref<ViewModel>> getOrderedDestinations()
    {
        return mapped(getOrderedDestinations(), [](const Ref<Destination>& each) { return make<ViewModel>(each); });
    }
};

}

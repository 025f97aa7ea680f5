#pragma once

#include "ui/common/DestinationViewModel.h"

namespace ombrix {

/// A destination in the shop, whose badge leaves out the categories that a level-up has unlocked.
class ShopDestinationViewModel : public DestinationViewModel {
public:
    using DestinationViewModel::DestinationViewModel;

    int badgeNumber() const override { return countUnseenCategories(false); }
};

}

#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class ShopDestinationViewModel;

/// A tile of the shop's grid: the destination's flag and name, and how many of its categories are new to the player.
class ShopDestinationViewItem : public MovieClip {
public:
    ShopDestinationViewItem(Ref<ShopDestinationViewModel> model, std::size_t position);

    /// Its place in the grid, and in ShopPresenter::getAllDestination().
    std::size_t position() const { return _position; }

private:
    void init() override;

    Ref<ShopDestinationViewModel> _model;
    std::size_t _position;
};

}

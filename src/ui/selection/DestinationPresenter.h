#pragma once

#include "ui/common/DestinationViewModel.h"

namespace ombrix {

/// What the destination screen asks of the game. A position is an index into getDestinations().
class DestinationPresenter : public Owner {
public:
    /// At the player's first visit, it takes every destination as seen.
    DestinationPresenter();

    const std::vector<Ref<DestinationViewModel>>& getDestinations() const { return _destinations; }

    void onDestinationSelected(std::size_t position) const;
    /// The player has unwrapped a new one.
    void onDestinationOpened(std::size_t position) const;
    void back() const;

private:
    std::vector<Ref<DestinationViewModel>> _destinations;
};

}

#pragma once

#include "ui/shop/ShopPage.h"

namespace ombrix {

/// The shop's first page: every destination in a grid, whose tiles open the destination's categories.
class ShopDestinationsView : public ShopPage {
public:
    explicit ShopDestinationsView(ShopPresenter& presenter);

private:
    void draw() override;
};

}

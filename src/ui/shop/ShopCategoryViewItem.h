#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class CategoryViewModel;

/// A tile of a destination's categories, in one of three looks: for sale, with its price and the only one that takes
/// taps; waiting for a level, with that level; or owned, with the stars earned in it.
class ShopCategoryViewItem : public Sprite {
public:
    explicit ShopCategoryViewItem(Ref<CategoryViewModel> model);

    const Ref<CategoryViewModel>& model() const { return _model; }

private:
    void init() override;
    void drawLocked();
    void drawBuy();
    void drawOwned();

    Ref<CategoryViewModel> _model;
    Ref<MovieClip> _mc;
    Ref<MovieClip> _icon;
};

}

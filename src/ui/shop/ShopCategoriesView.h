#pragma once

#include "ui/shop/ShopPage.h"

namespace ombrix {

class CategoryViewModel;
class MovieClip;

/// The categories of one destination: under a band with its level and how many of them the player owns, those still
/// to be had, and below a tab the owned ones.
class ShopCategoriesView : public ShopPage {
public:
    explicit ShopCategoriesView(ShopPresenter& presenter);

private:
    void draw() override;
    void drawBand();
    /// Returns the tiles, for layOutRows().
    std::vector<Ref<DisplayObject>> addTiles(Sprite& content, const std::vector<Ref<CategoryViewModel>>& section);

    Ref<MovieClip> _band;
};

}

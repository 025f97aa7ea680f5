#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MovieClip;
class ShopPresenter;

/// The category shop: a header with the coins, the pages of its presenter in between, and a footer whose tab leads
/// back to the grid. The header's arrow and the back key go one step back each time.
class ShopScreen : public BaseScreen {
public:
    ShopScreen();

private:
    void createHeader() override;
    void drawContent() override;
    void drawFooter() override;
    void removedFromStage() override;

    void onHeaderTapped(const TouchEvent& touch);
    void onFooterTapped();

    Ref<ShopPresenter> _presenter;
    Ref<MovieClip> _footer;
};

}

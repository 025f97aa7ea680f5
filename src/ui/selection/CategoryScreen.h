#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class CategoryElementView;
class CategoryPresenter;

/// The categories of the chosen destination, to play or to buy. It shows them as they stood when it was made.
class CategoryScreen : public BaseScreen {
public:
    CategoryScreen();

private:
    void createHeader() override;
    void drawContent() override;

    Ref<CategoryElementView> createTile(std::size_t position);
    void onTileTapped(const CategoryElementView& tile, std::size_t position);

    Ref<CategoryPresenter> _presenter;
    bool _isInTutorial;
};

}

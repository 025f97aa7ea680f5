#pragma once

#include "ui/toolkit/BaseScreen.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

class DestinationPresenter;

/// The choice of a destination for a new quiz: two columns of tiles, which rise into place and then scroll.
class DestinationScreen : public BaseScreen {
public:
    DestinationScreen();

private:
    void createHeader() override;
    void drawContent() override;

    Ref<Sprite> createTile(std::size_t position);
    /// A tap unwraps a new destination, and chooses any other.
    template<class Tile>
    Ref<Tile> listenTo(Ref<Tile> tile, std::size_t position);
    void playEntrance(const Sprite& list);
    void startScrolling();

    Ref<DestinationPresenter> _presenter;
    ElementTransitionAnimation _entrance;
    bool _isInTutorial;
};

}

#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class CategoryViewModel;
class DestinationViewModel;

/// A tile of the category list: with stars when it is playable, with a price when it can be bought, and otherwise with
/// the level that opens it, and deaf to touches.
class CategoryElementView : public Sprite {
public:
    explicit CategoryElementView(Ref<CategoryViewModel> model);

    bool isPlayable() const;
    bool isPurchasable() const;

private:
    void init() override;
    Ref<MovieClip> drawPlayable();
    Ref<MovieClip> drawPurchasable();
    Ref<MovieClip> drawLocked();
    void showPressOn(const Ref<MovieClip>& part);

    Ref<CategoryViewModel> _model;
};

/// The banner above the tiles: the destination's flag and name, and the player's level there.
class CategoryFrameAnchor : public MovieClip {
public:
    CategoryFrameAnchor();

    void setModel(const DestinationViewModel& destination);
};

}

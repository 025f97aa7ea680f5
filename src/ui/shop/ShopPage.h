#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class ScrollController;
class ShopPresenter;

/// What the two pages of the shop share: each draws itself on its first arrival on the stage, under a band of its
/// own, and scrolls its tiles over a white ground for as long as it stays there. Positions are in design units.
class ShopPage : public Sprite {
public:
    /// Tiles stand in rows of three, this far apart.
    static constexpr double COLUMN_STEP = 215;

    /// Puts tile i at x = left + (i mod 3) × COLUMN_STEP, in rows that begin at `top`. Returns the last row's y.
    static double layOutRows(const std::vector<Ref<DisplayObject>>& tiles, double left, double top, double rowStep);

protected:
    explicit ShopPage(ShopPresenter& presenter);

    ShopPresenter& presenter() const { return _presenter; }

    virtual void draw() = 0;

    /// The ground, as tall as the room between the screen's header and footer, and the content that scrolls over it,
    /// both from `y` down. The content starts with an unseen point, and endAt() gives its end.
    Ref<Sprite> addScrollingContent(double y);
    /// An unseen point, so that the content scrolls down to `y`.
    void endAt(double y);
    /// Call once the content is complete.
    void startScrolling();

private:
    void leave();

    ShopPresenter& _presenter;
    Ref<Sprite> _content;
    Ref<ScrollController> _scroller;
};

}

#pragma once

#include "base/Owner.h"
#include "platform/display/Event.h"

namespace ombrix {

class PvpElementView;
class ScrollController;

/// Turns a sideways swipe on a row into its toggleDelete(). A swipe neither scrolls the list nor ends in a click.
class SwipeGestureListener : public Owner {
public:
    void setScrollController(Ref<ScrollController> scroller) { _scroller = std::move(scroller); }
    void listenTo(PvpElementView& row);

private:
    void onDown(const TouchEvent& touch);
    void onMove(TouchEvent& touch);
    void onClick(TouchEvent& touch);
    void stopTracking();

    Ref<ScrollController> _scroller;
    /// Where the finger went down, for as long as its way may become a swipe.
    std::optional<Point> _start;
    bool _hasPausedScrolling = false;
    bool _blocksClick = false;
};

}

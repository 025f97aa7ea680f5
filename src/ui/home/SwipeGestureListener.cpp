/*
 * Tells a sideways swipe on a row from a tap or a scroll. One listener serves many rows with a
 * single set of state, which follows one finger from its DOWN until the way gets too steep,
 * becomes a swipe or ends.
 */
#include "ui/home/SwipeGestureListener.h"

#include "ui/home/PvpElementView.h"
#include "ui/toolkit/ScrollController.h"

#include <cmath>

namespace ombrix {

namespace {

// Puts these listeners before those of lower priority on the row, which stopImmediatePropagation()
// can then still keep from the touch.
constexpr ListenOptions AHEAD_OF_TAPS { .priority = 1 };
constexpr double STEEPEST_SLOPE = 0.4;

// In pixels. A finger that only trembles sideways may still go on to scroll.
constexpr double TREMBLE = ScrollController::DRAG_DISTANCE;
constexpr double SWIPE_LENGTH = 50;

}

void SwipeGestureListener::listenTo(PvpElementView& row)
{
    row.on(TouchEvent::DOWN, this, &SwipeGestureListener::onDown, AHEAD_OF_TAPS);
    row.on(TouchEvent::MOVE, this, &SwipeGestureListener::onMove, AHEAD_OF_TAPS);
    row.on(TouchEvent::CLICK, this, &SwipeGestureListener::onClick, AHEAD_OF_TAPS);
    for (const auto* type : { &TouchEvent::UP, &TouchEvent::OUT })
        row.on(*type, this, &SwipeGestureListener::stopTracking, AHEAD_OF_TAPS);
}

void SwipeGestureListener::onDown(const TouchEvent& touch)
{
    _start = touch.stagePoint();
    _blocksClick = false;
}

void SwipeGestureListener::onMove(TouchEvent& touch)
{
    if (!_start)
        return;
    const Point way = touch.stagePoint() - *_start;
    const double length = std::abs(way.x);
    // A way of 60 across may climb or fall by up to 24. A finger that starts straight down fails
    // at once, and only a new DOWN starts the tracking again.
    if (length * STEEPEST_SLOPE < std::abs(way.y))
        return stopTracking();

    // The exchange stands last, so the flag is set only if there is a scroller to pause, and
    // stopTracking() needs no test of its own.
    if (length > TREMBLE && _scroller && !std::exchange(_hasPausedScrolling, true))
        _scroller->pauseScrolling();
    if (length > SWIPE_LENGTH) {
        touch.stopImmediatePropagation();
        // Outlives stopTracking(), since the click comes after the swipe has ended. onClick() uses
        // it up, or the next DOWN clears it.
        _blocksClick = true;
        static_cast<PvpElementView&>(touch.currentTarget()).toggleDelete(way.x < 0);
        stopTracking();
    }
}

void SwipeGestureListener::onClick(TouchEvent& touch)
{
    if (std::exchange(_blocksClick, false))
        touch.stopImmediatePropagation();
}

void SwipeGestureListener::stopTracking()
{
    _start.reset();
    if (std::exchange(_hasPausedScrolling, false))
        _scroller->resumeScrolling();
}

}

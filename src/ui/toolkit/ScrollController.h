#pragma once

#include "base/Signal.h"
#include "platform/display/Event.h"
#include "ui/toolkit/ScrollAxis.h"

namespace ombrix {

class ScrollBars;
class Sprite;

/// Touch scrolling with inertia and springs at the edges. It shifts the content's scroll rectangle and never the
/// content itself, and keeps a drag from ending in a click. Positions are in the content's units, speeds in units a
/// millisecond.
///
///     _scroller = make<ScrollController>();
///     _scroller->horizontalScrollingEnabled = false;
///     _scroller->addScrollControll(_list, retain(stage()), Rect { 0, top, width, height - top });
class ScrollController : public Owner {
public:
    /// A finger that strays further than this, in stage pixels, is dragging.
    static constexpr double DRAG_DISTANCE = 10;

    ScrollController();
    ~ScrollController() override;

    /// `container` takes the touches. `viewport`, in the container's coordinates, gives the size of the window and the
    /// place of the bars; by default it is the container's bounds. Without a `contentRect` the content is measured.
    void addScrollControll(const Ref<DisplayObject>& content, const Ref<Sprite>& container,
        std::optional<Rect> viewport = {}, std::optional<Rect> contentRect = {}, double scaleRatio = -1);
    void removeScrollControll();
    /// Undoes removeScrollControll(): the same content scrolls on from where it was.
    void reattach();
    bool isAttached() const;

    /// A movement under way runs out.
    void pauseScrolling();
    void resumeScrolling();

    /// A jump leaves no inertia, and does not send scrollPositionChanged.
    void scrollTo(Point position, bool animated = false);
    void scrollToOrigin(bool animated = false);
    void scrollToTop(bool animated = false);
    /// Measures the content anew.
    void scrollToBottom(bool animated = false);
    void scrollToLeft(bool animated = false);
    void scrollToRight(bool animated = false);

    /// The top left corner of what shows. It lies outside the content while that is pulled past an edge.
    Point scrollPosition() const { return view().topLeft(); }
    Point speed() const { return { _x.speed(), _y.speed() }; }
    bool touchingScreen() const { return _isFingerDown; }

    /// The content's size, as measured at the first need. Empty while detached.
    Rect contentBounds() const;
    void invalidateContentCache() { _measuredBounds.reset(); }

    /// What can be scrolled over: the rectangle that was set, or else contentBounds().
    Rect contentRect() const { return _contentRect ? *_contentRect : contentBounds(); }
    /// A view that lies outside the new rectangle jumps to its origin, or when `animated` springs into it.
    void setContentRect(std::optional<Rect> rect, bool animated = false);

    /// Empty while detached.
    Rect containerViewport() const { return _viewport; }
    /// A change returns the view to the content's origin.
    void setContainerViewport(std::optional<Rect> viewport);

    bool verticalScrollingEnabled = true;
    bool horizontalScrollingEnabled = true;
    bool displayVerticalScrollbar = false;
    bool displayHorizontalScrollbar = true;

    /// A drag cannot pull the content past that edge.
    bool lockTopScroll = false;
    bool lockBottomScroll = false;

    /// Follows every frame in which the content moved.
    Signal<> scrollPositionChanged;

private:
    void touchDown(const TouchEvent& touch);
    void touchMove(const TouchEvent& touch);
    void touchOut(const TouchEvent& touch);
    void touchUp(const TouchEvent& touch);
    void releaseFinger();
    void blockClick(TouchEvent& touch) const;

    void startFrames();
    void stopFrames();
    void runFrame();
    void advance();
    void followFinger(double dt);
    void move(ScrollAxis::Goal x, ScrollAxis::Goal y, double dt);
    void stopMoving();

    /// Tells the axes of the present sizes, settings and position.
    void updateAxes();
    Rect view() const;
    void placeView(Point position);
    void updateBars();

    WeakRef<DisplayObject> _content;
    WeakRef<Sprite> _container;
    Rect _viewport;
    std::optional<Rect> _contentRect;
    mutable std::optional<Rect> _measuredBounds;
    double _scaleRatio;
    ScrollAxis _x;
    ScrollAxis _y;
    Ref<ScrollBars> _bars;
    std::function<void()> _reattach;

    Point _touchOrigin;
    Point _previousFinger;
    Point _finger;
    double _lastFrameTime = 0;
    bool _isPaused = false;
    bool _isRunning = false;
    bool _isAnimating = false;
    bool _isFingerDown = false;
    bool _isMovePending = false;
    bool _isTouchNew = false;
    bool _blocksClicks = false;
};

}

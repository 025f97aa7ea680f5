/*
 * Scrolls by moving the content's scroll rectangle, which is the one record of the position; the
 * two axes hold working copies that are refreshed from it. Touch handlers note where the finger
 * is, and a frame listener turns that into movement: a step picks an animation, the finger or
 * inertia, asks both axes for a goal, places the rectangle, then updates the bars and tells the
 * listeners. Frames run from a touch, an animated call or a reattachment until everything rests.
 * Content and container are held weakly, hence the checks for attachment.
 */
#include "ui/toolkit/ScrollController.h"

#include "logic/presentation/UIUtils.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/display/Stage.h"
#include "ui/toolkit/ScrollBars.h"

#include <climits>
#include <cmath>

namespace ombrix {

namespace {

constexpr ListenOptions TRACKING { .priority = 1 };

/// Cuts to a whole number, but not one that scaling there and back has left a hair short.
double whole(double value)
{
    // The nudge goes away from zero: 299.9999999 becomes 300.0000009 and is cut to 300, while
    // 299.5 still gives 299 and -12.7 gives -12.
    return std::trunc(value + std::copysign(1e-6, value));
}

Rect whole(const Rect& rect)
{
    return { whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height) };
}

// Grows the rectangle to at least the window's size and keeps its corner: 200 by 900 against a
// window of 320 by 480 becomes 320 by 900. Without a rectangle nothing happens, so a measured size
// is not widened.
void widen(std::optional<Rect>& rect, double width, double height)
{
    if (rect)
        rect = Rect { rect->x, rect->y, std::max(rect->width, width), std::max(rect->height, height) };
}

}

ScrollController::ScrollController()
    : _scaleRatio(UIUtils::currentScale())
    , _bars(make<ScrollBars>())
{
}

ScrollController::~ScrollController()
{
    // The container's children get no touches while the content moves, so a controller that dies
    // in mid-scroll has to give them back.
    if (const auto container = _container.lock(); container && _isRunning)
        container->setTouchChildren(true);
}

void ScrollController::addScrollControll(const Ref<DisplayObject>& content, const Ref<Sprite>& container,
    std::optional<Rect> viewport, std::optional<Rect> contentRect, double scaleRatio)
{
    if (scaleRatio > 0)
        _scaleRatio = scaleRatio;
    if (isAttached()) {
        DebugOutput::write("[Error] - ScrollController - This controller is already in use.");
        return;
    }
    if (!content || !container) {
        DebugOutput::write("[Error] - ScrollController - content and container can't be null.");
        return;
    }

    _content = content;
    _container = container;
    _reattach = {};
    content->on(TouchEvent::CLICK, this, &ScrollController::blockClick, { .capture = true, .priority = INT_MAX });
    // The window is placed at the corner of the content rectangle, so that rectangle has to be
    // known first.
    setContentRect(contentRect);
    setContainerViewport(viewport);
    resumeScrolling();
}

void ScrollController::removeScrollControll()
{
    if (!isAttached())
        return;

    // Taken before anything below is cleared, and with the pause state from before
    // pauseScrolling() changes it. The content and container are captured weakly, so a controller
    // waiting to be reattached does not keep them alive.
    _reattach = [this, content = _content, container = _container, viewport = _viewport, rect = _contentRect,
                    position = scrollPosition(), wasPaused = _isPaused] {
        addScrollControll(content.lock(), container.lock(), viewport, rect);
        scrollTo(position);
        if (wasPaused)
            pauseScrolling();
        // It may have left in the middle of a bounce.
        startFrames();
    };

    pauseScrolling();
    stopMoving();
    stopFrames();
    _bars->remove();
    _content.lock()->setScrollRect({});
    _content.lock()->off(this);
    _content.reset();
    _container.reset();
    _viewport = {};
    _contentRect.reset();
    _measuredBounds.reset();
    _isAnimating = _isMovePending = _blocksClicks = false;
}

void ScrollController::reattach()
{
    // Moved out before it runs, because addScrollControll() clears _reattach and would otherwise
    // destroy the very function that is calling it. A second call finds nothing to do.
    if (const auto attach = std::exchange(_reattach, {}))
        attach();
}

bool ScrollController::isAttached() const
{
    return !_content.expired() && !_container.expired();
}

void ScrollController::pauseScrolling()
{
    _isPaused = true;
    if (const auto container = _container.lock())
        container->off(TouchEvent::DOWN, this);
    releaseFinger();
}

void ScrollController::resumeScrolling()
{
    _isPaused = false;
    if (const auto container = _container.lock())
        container->on(TouchEvent::DOWN, this, &ScrollController::touchDown);
}

void ScrollController::scrollTo(Point position, bool animated)
{
    if (!isAttached())
        return;

    if (animated) {
        updateAxes();
        _x.aimAt(position.x);
        _y.aimAt(position.y);
        _isAnimating = true;
        _lastFrameTime = Clock::instance().elapsed();
        startFrames();
    } else {
        _isAnimating = false;
        // The order matters: stopMoving() copies the position back from the view, so the view has
        // to be placed first.
        placeView(position);
        stopMoving();
        updateBars();
    }
}

void ScrollController::scrollToOrigin(bool animated)
{
    scrollTo(contentRect().topLeft(), animated);
}

void ScrollController::scrollToTop(bool animated)
{
    scrollTo({ view().x, contentRect().y }, animated);
}

void ScrollController::scrollToBottom(bool animated)
{
    invalidateContentCache();
    scrollTo({ view().x, contentRect().bottom() - view().height }, animated);
}

void ScrollController::scrollToLeft(bool animated)
{
    scrollTo({ contentRect().x, view().y }, animated);
}

void ScrollController::scrollToRight(bool animated)
{
    scrollTo({ contentRect().right() - view().width, view().y }, animated);
}

Rect ScrollController::contentBounds() const
{
    const auto content = _content.lock();
    if (content && !_measuredBounds) {
        const auto size = content->contentBounds().size();
        _measuredBounds = whole({ 0, 0, size.width, size.height });
    }
    return _measuredBounds.value_or(Rect());
}

void ScrollController::setContentRect(std::optional<Rect> rect, bool animated)
{
    _contentRect = rect ? std::optional(whole(*rect)) : std::nullopt;
    invalidateContentCache();
    widen(_contentRect, _viewport.width / _scaleRatio, _viewport.height / _scaleRatio);

    // Nothing shows yet while the controller is being attached.
    if (view().isEmpty())
        return;
    if (animated) {
        _lastFrameTime = Clock::instance().elapsed();
        startFrames();
    } else if (!contentRect().contains(scrollPosition())) {
        scrollToOrigin();
    }
}

void ScrollController::setContainerViewport(std::optional<Rect> viewport)
{
    if (!isAttached())
        return;

    const auto content = _content.lock();
    const auto container = _container.lock();
    const auto previous = std::exchange(_viewport, viewport ? *viewport : whole(container->localBounds()));
    const auto toContent = content->globalMatrix().inverted().value_or(Matrix());
    // Takes the viewport from the container's units through global ones to the content's. If the
    // content is drawn at twice the container's scale, a viewport of 640 by 960 gives a window of
    // 320 by 480.
    const auto window = whole(container->globalMatrix().then(toContent).mapRect(_viewport));
    widen(_contentRect, window.width, window.height);
    if (content->scrollRect() && _viewport == previous)
        return;

    content->setScrollRect(Rect { contentRect().x, contentRect().y, window.width, window.height });
    stopMoving();
}

void ScrollController::touchDown(const TouchEvent& touch)
{
    _isFingerDown = _isTouchNew = true;
    _blocksClicks = false;
    _touchOrigin = _previousFinger = _finger = touch.stagePoint();

    const auto container = _container.lock();
    container->on(TouchEvent::MOVE, this, &ScrollController::touchMove, TRACKING);
    container->on(TouchEvent::OUT, this, &ScrollController::touchOut, TRACKING);

    // The stage hears of the release even when the touched row is gone by then, or keeps the event to itself.
    for (const auto* type : { &TouchEvent::UP, &TouchEvent::RELEASE_OUTSIDE }) {
        for (const bool capture : { true, false })
            Stage::instance().on(*type, this, &ScrollController::touchUp, { capture, TRACKING.priority });
    }
    startFrames();
}

void ScrollController::touchMove(const TouchEvent& touch)
{
    // Movements are merely noted, so several between two frames count as one step. Straying is
    // measured from where the touch began, and coming back does not undo it: from 100, 100 a
    // finger at 106, 108 is exactly 10 away and may still click, one at 106, 109 may not.
    _isMovePending = true;
    _finger = touch.stagePoint();
    if ((_finger - _touchOrigin).length() > DRAG_DISTANCE)
        _blocksClicks = true;
}

void ScrollController::touchOut(const TouchEvent& touch)
{
    if (!touch.currentTarget().stageBounds().contains(touch.stagePoint()))
        touchUp(touch);
}

void ScrollController::touchUp(const TouchEvent& touch)
{
    releaseFinger();
    // Once a frame has seen the touch, the frames carry on by themselves. In a shorter touch, a
    // finger lifted where it was last seen halts any glide; otherwise a step is taken at once
    // instead of at the next frame.
    if (!_isTouchNew)
        return;
    if (touch.stagePoint() == _finger)
        stopMoving();
    else
        advance();
}

void ScrollController::releaseFinger()
{
    if (!std::exchange(_isFingerDown, false))
        return;
    if (const auto container = _container.lock()) {
        container->off(TouchEvent::MOVE, this);
        container->off(TouchEvent::OUT, this);
    }
    Stage::instance().off(TouchEvent::UP, this);
    Stage::instance().off(TouchEvent::RELEASE_OUTSIDE, this);
}

// Listens in the capture phase at the highest priority, so that a click that ends a drag is
// stopped before the rows hear of it.
void ScrollController::blockClick(TouchEvent& touch) const
{
    if (_blocksClicks)
        touch.stopImmediatePropagation();
}

void ScrollController::startFrames()
{
    if (const auto container = _container.lock()) {
        _isRunning = true;
        container->on(Event::FRAME, this, &ScrollController::runFrame);
    }
}

void ScrollController::stopFrames()
{
    const auto container = _container.lock();
    if (!std::exchange(_isRunning, false) || !container)
        return;
    container->off(Event::FRAME, this);
    container->setTouchChildren(true);
}

void ScrollController::runFrame()
{
    advance();
    // A listener to scrollPositionChanged may have detached the controller during advance(), so
    // attachment is checked again before the container is used.
    if (!isAttached()) {
        stopFrames();
        return;
    }

    const bool isStill = speed() == Point();
    _container.lock()->setTouchChildren(isStill);
    if (_isFingerDown)
        return;

    // Cleared here and not on release, since the click that follows a release must still find it
    // set.
    _blocksClicks = false;
    updateAxes();
    if (isStill && !_isAnimating && !_x.isBouncing() && !_y.isBouncing()) {
        stopMoving();
        stopFrames();
        _bars->fadeSoon();
    }
}

void ScrollController::advance()
{
    const double dt = Clock::instance().elapsed() - _lastFrameTime;
    // A second call at the same clock reading does nothing, so touchUp() and the frame cannot both
    // count the same stretch of time.
    if (dt <= 0 || !isAttached())
        return;
    _lastFrameTime += dt;
    _isTouchNew = false;

    updateAxes();
    // The branches stand in order of precedence: an animation runs to its target before a finger
    // is heeded, and a movement still pending when the finger lifts is followed before inertia
    // takes over.
    if (_isAnimating && _x.isOnTarget() && _y.isOnTarget()) {
        _isAnimating = false;
        stopMoving();
    } else if (_isAnimating) {
        move(_x.approaching(), _y.approaching(), dt);
    } else if (_isFingerDown || _isMovePending) {
        followFinger(dt);
    } else {
        move(_x.gliding(dt), _y.gliding(dt), dt);
    }
}

void ScrollController::followFinger(double dt)
{
    const auto content = _content.lock();
    // Old minus new, because the view moves against the finger: a finger that rises 20 pixels over
    // content drawn at twice its size moves the view 10 units further down.
    const auto step = content->globalToLocal(_previousFinger) - content->globalToLocal(_finger);
    _previousFinger = _finger;
    _isMovePending = false;
    move(_x.dragged(horizontalScrollingEnabled ? step.x : 0, false, false),
        _y.dragged(verticalScrollingEnabled ? step.y : 0, lockTopScroll, lockBottomScroll), dt);
}

void ScrollController::move(ScrollAxis::Goal x, ScrollAxis::Goal y, double dt)
{
    _x.moveTo(x.position, dt, _isAnimating);
    _y.moveTo(y.position, dt, _isAnimating);
    const Point position { _x.position, _y.position };
    // Compared before placeView(), which makes the two equal.
    const bool hasMoved = position != scrollPosition();
    placeView(position);
    if (x.stops || y.stops)
        stopMoving();
    if (!hasMoved)
        return;

    if (_isFingerDown)
        _bars->show();
    updateBars();
    scrollPositionChanged.dispatch();
}

void ScrollController::stopMoving()
{
    _x.position = view().x;
    _y.position = view().y;
    _x.stop();
    _y.stop();
}

void ScrollController::updateAxes()
{
    const auto content = contentRect();
    _x.extent = { content.x, content.width, view().width, horizontalScrollingEnabled };
    _y.extent = { content.y, content.height, view().height };
    _x.position = view().x;
    _y.position = view().y;
}

Rect ScrollController::view() const
{
    const auto content = _content.lock();
    return content ? content->scrollRect().value_or(Rect()) : Rect();
}

void ScrollController::placeView(Point position)
{
    if (position != scrollPosition())
        _content.lock()->setScrollRect(Rect { position.x, position.y, view().width, view().height });
}

void ScrollController::updateBars()
{
    updateAxes();
    _bars->update({ *_container.lock(), _viewport, _content.lock()->scaleY() },
        horizontalScrollingEnabled && displayHorizontalScrollbar ? &_x : nullptr,
        verticalScrollingEnabled && displayVerticalScrollbar ? &_y : nullptr);
}

}

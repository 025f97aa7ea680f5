/*
 * Follows the scroll position through three states: a pull beyond the threshold arms the gesture,
 * letting go starts the refresh, and finish() returns to idle. Scrolling back before the release
 * disarms it.
 */
#include "ui/home/PullToRefreshGesture.h"

#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"
#include "ui/toolkit/ScrollController.h"

namespace ombrix {

namespace {

// 170, so the list must go a little further than the indicator's height.
constexpr double PULL_DISTANCE = PullToRefreshGesture::PULL_TO_REFRESH_HEIGTH + 10;
constexpr double LOWERING = PullToRefreshGesture::PULL_TO_REFRESH_HEIGTH + 50;

}

PullToRefreshGesture::PullToRefreshGesture(
    Ref<ScrollController> scroller, Ref<MovieClip> indicator, std::vector<Ref<DisplayObject>> lowered)
    : _scroller(std::move(scroller))
    , _indicator(std::move(indicator))
    , _lowered(std::move(lowered))
{
}

void PullToRefreshGesture::init()
{
    _scroller->scrollPositionChanged.add(this, &PullToRefreshGesture::onScrolled);
    finish();
}

void PullToRefreshGesture::onScrolled()
{
    const bool isFarDown = _scroller->scrollPosition().y < -PULL_DISTANCE;
    // The finger must be down, so a list that merely bounces past the edge does not count.
    if (_state == State::Idle && isFarDown && _scroller->touchingScreen()) {
        _state = State::Pulled;
        _indicator->setVisible(true);
        Stage::instance().once(TouchEvent::UP, this, &PullToRefreshGesture::onReleased);
    } else if (_state == State::Pulled && !isFarDown) {
        finish();
    }
}

void PullToRefreshGesture::onReleased()
{
    // Set before shift(), which moves the view by 210: from -200 it goes to 10, and onScrolled()
    // would take that for a cancelled pull if the state were still Pulled.
    _state = State::Refreshing;
    _indicator->play();
    shift(LOWERING);
    released.dispatch();
}

void PullToRefreshGesture::finish()
{
    Stage::instance().off(TouchEvent::UP, this);
    _indicator->gotoAndStop(1);
    _indicator->setVisible(false);
    // The list is raised only if it was lowered, so calling this twice, or from init(), shifts
    // nothing extra.
    if (std::exchange(_state, State::Idle) == State::Refreshing)
        shift(-LOWERING);
}

void PullToRefreshGesture::shift(double offset)
{
    for (const auto& object : _lowered)
        object->moveBy(0, offset);
    // The view moves as far as the objects do, so they do not jump on the screen.
    _scroller->scrollTo(_scroller->scrollPosition() + Point { 0, offset });
    _scroller->setContentRect(std::nullopt, true);
}

}

/*
 * Turns a sideways drag into a slide of three answer cards, then reports which card it chose. The
 * first move after a touch makes it a swipe if it is mostly horizontal; otherwise the touch is
 * ignored from then on. The release weighs speed first and position second, and either snaps to a
 * neighbour over a few frames or reports 0 at once. After a snap, touches stay ignored until the
 * owner answers with show(), which also puts the cards back at their resting places.
 */
#include "ui/result/CardPager.h"

#include "logic/presentation/UIUtils.h"
#include "platform/Clock.h"
#include "ui/result/AnswerCardView.h"
#include "ui/toolkit/ScrollController.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

// The current card's x.
constexpr double RESTING_X = 42;
constexpr double SWIPE_START_X = 40;
constexpr double SNAP_END_X = 50;

constexpr double SWIPE_GAIN = 1.2;
constexpr double FADE_IN_DISTANCE = 500;
constexpr double FLING_SPEED = 0.7;
/// A neighbour whose x is nearer to 0 than this takes over at the release.
constexpr double TAKE_OVER_X = 400;
constexpr int SNAP_FRAMES = 5;
/// A finger this near the side of the screen, in pixels, is leaving it.
constexpr double SCREEN_EDGE = 3;

}

void CardPager::init()
{
    Sprite::init();
    _previous = add<AnswerCardView>();
    _next = add<AnswerCardView>();
    // Added last, so that the current card lies above its neighbours.
    _current = add<AnswerCardView>();
    _current->setName("currentCard");
}

void CardPager::followTouchesOn(Sprite& area)
{
    area.on(TouchEvent::DOWN, this, &CardPager::touchDown);
    area.on(TouchEvent::MOVE, this, &CardPager::touchMove);
    area.on(TouchEvent::OUT, this, &CardPager::touchOut);
    area.on(TouchEvent::UP, this, &CardPager::release);
    area.on(TouchEvent::RELEASE_OUTSIDE, this, &CardPager::release);
    on(TouchEvent::CLICK, this, &CardPager::blockClick, { .capture = true });
}

void CardPager::show(Model previous, Model current, Model next)
{
    // A snap still under way would go on moving the newly placed cards.
    off(Event::FRAME, this);
    _state = State::Resting;
    // Both flags are read before the moves below, which can leave the arguments null.
    _hasPrevious = previous != nullptr;
    _hasNext = next != nullptr;
    _previous->setModel(std::move(previous));
    _current->setModel(std::move(current));
    _next->setModel(std::move(next));
    placeCards(RESTING_X);
}

void CardPager::touchDown(const TouchEvent& touch)
{
    if (_state == State::Snapping)
        return;
    _state = State::Touched;
    _hasDragged = false;
    _touchPoint = touch.stagePoint();
    _samples = { { _touchPoint.x, Clock::instance().elapsed() } };
}

void CardPager::touchMove(const TouchEvent& touch)
{
    const Point travel = touch.stagePoint() - _touchPoint;
    if (_state == State::Touched) {
        // One move decides for the whole touch: a travel of (6, 4) starts a swipe, while (4, 4)
        // does not.
        _state = std::abs(travel.x) > std::abs(travel.y) ? State::Swiping : State::Resting;
        if (_state == State::Swiping)
            swipingChanged.dispatch(true);
    }
    if (_state != State::Swiping)
        return;
    _hasDragged |= travel.length() > ScrollController::DRAG_DISTANCE;
    _samples.push_back({ touch.stagePoint().x, Clock::instance().elapsed() });
    pullCards(SWIPE_GAIN * travel.x);
}

void CardPager::touchOut(const TouchEvent& touch)
{
    const double x = touch.stagePoint().x;
    if (x <= SCREEN_EDGE || x >= UIUtils::currentWidth() - SCREEN_EDGE)
        release();
}

// One touch can get here twice, at the screen's edge and again when the finger lifts. The state
// makes the second call do nothing.
void CardPager::release()
{
    if (_state == State::Touched)
        _state = State::Resting;
    if (_state != State::Swiping)
        return;
    _state = State::Resting;
    swipingChanged.dispatch(false);
    if (const int direction = chosenDirection())
        startSnap(direction);
    else
        settled.dispatch(0);
}

/// The card travels with the finger, so a swipe tends to end on the very link that it began on.
void CardPager::blockClick(TouchEvent& touch) const
{
    if (_hasDragged)
        touch.stopPropagation();
}

void CardPager::pullCards(double offset)
{
    if (!hasNeighbour(offset > 0 ? -1 : 1))
        return;
    placeCards(SWIPE_START_X + offset);
    // A finger travel of 100 gives an offset of 120, and so an alpha of 0.24.
    for (const auto& card : { _previous, _next })
        card->setAlpha(std::min(1.0, std::abs(offset) / FADE_IN_DISTANCE));
}

void CardPager::placeCards(double currentX)
{
    _previous->setX(currentX - CARD_WIDTH);
    _current->setX(currentX);
    _next->setX(currentX + CARD_WIDTH);
}

// Averages the last two intervals, which takes three samples; with fewer, only the position
// counts. An interval without duration adds 0 instead of dividing by zero.
double CardPager::releaseSpeed() const
{
    if (_samples.size() <= 2)
        return 0;
    const auto speedInto = [this](std::size_t index) {
        const double duration = _samples[index].time - _samples[index - 1].time;
        return duration > 0 ? (_samples[index].x - _samples[index - 1].x) / duration : 0;
    };
    return (speedInto(_samples.size() - 1) + speedInto(_samples.size() - 2)) / 2;
}

int CardPager::chosenDirection() const
{
    const double speed = releaseSpeed();
    if (const int flung = speed < 0 ? 1 : -1; std::abs(speed) > FLING_SPEED && hasNeighbour(flung))
        return flung;
    // The next card starts at 680, so it takes over once the finger has gone about 234 to the
    // left. The previous one starts at -600 and needs about 167 to the right.
    if (_next->x() < TAKE_OVER_X)
        return 1;
    return _previous->x() > -TAKE_OVER_X ? -1 : 0;
}

void CardPager::startSnap(int direction)
{
    _state = State::Snapping;
    _snapDirection = direction;
    _snapFramesLeft = SNAP_FRAMES;
    // A next card let go at 300 moves by -50 a frame and reaches 50 on the fifth. The sixth frame
    // only reports.
    _snapStep = (SNAP_END_X - neighbour(direction).x()) / SNAP_FRAMES;
    neighbour(direction).setAlpha(1);
    on(Event::FRAME, this, &CardPager::snapFrame);
}

void CardPager::snapFrame()
{
    if (_snapFramesLeft-- > 0) {
        placeCards(_current->x() + _snapStep);
        return;
    }
    off(Event::FRAME, this);
    settled.dispatch(_snapDirection);
}

}

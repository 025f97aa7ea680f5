/*
 * Turns touches on a track into one of ten positions. A touch opens a slide, each move puts the
 * handle under the finger and selects the nearest stop, and the end of the touch snaps the handle
 * to the selected stop. Selections go through goToPosition(), which also updates the number on the
 * handle and sends the signal. setupSlider() has to come first, because the rest works on the view
 * that it stores.
 */
#include "ui/result/Slider.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

/// How far a tap may move, and how far it may miss a stop.
constexpr double TAP_TOLERANCE = 20;

/// Half-way between two stops, the higher one.
int nearestStop(double x)
{
    // Climbs while x has reached the midpoint to the next stop. The first midpoint is -235.15, so
    // -236 gives 0 and -235 gives 1; an x beyond either end gives that end's stop.
    int stop = 0;
    while (stop < Slider::LAST_POSITION && x >= (Slider::THRESHOLDS[stop] + Slider::THRESHOLDS[stop + 1]) / 2)
        ++stop;
    return stop;
}

}

void Slider::setupSlider(Ref<Sprite> view)
{
    _view = std::move(view);
    _view->setTouchChildren(false);
    _view->on(TouchEvent::DOWN, this, &Slider::touchDown);
    _view->on(TouchEvent::MOVE, this, &Slider::touchMove);
    // One slide may raise several of these; touchEnd() acts on the first and ignores the others.
    for (const auto* end : { &TouchEvent::UP, &TouchEvent::OUT, &TouchEvent::RELEASE_OUTSIDE })
        _view->on(*end, this, &Slider::touchEnd);
}

void Slider::goToPosition(int position)
{
    _position = std::clamp(position, 0, LAST_POSITION);
    _view->textField("sliderElement.timelineRound")->setText(std::to_string(_position + 1));
    // Listeners already read the new position here, but the handle moves only afterwards. During a
    // slide it stays under the finger until touchEnd() snaps it.
    positionSet.dispatch();
    if (!_isSliding)
        placeHandle(THRESHOLDS[_position]);
}

void Slider::touchDown(TouchEvent& touch)
{
    _isSliding = true;
    _downX = fingerX(touch);
    touch.stopPropagation();
}

void Slider::touchMove(TouchEvent& touch)
{
    if (!_isSliding)
        return;
    placeHandle(fingerX(touch));
    goToStopNear(fingerX(touch));
    touch.stopPropagation();
}

void Slider::touchEnd(TouchEvent& touch)
{
    if (!std::exchange(_isSliding, false))
        return;
    const double x = fingerX(touch);
    // A release at 95 after a press at 90 is a tap 3.1 from stop 6, and selects it. A tap at 60 is
    // 27.55 from the nearest stop and selects nothing. A longer drag has made its choice in
    // touchMove().
    if (std::abs(x - _downX) < TAP_TOLERANCE && std::abs(x - THRESHOLDS[nearestStop(x)]) < TAP_TOLERANCE)
        goToStopNear(x);
    // Needed even when the selection has not changed, since a drag can leave the handle between
    // two stops.
    placeHandle(THRESHOLDS[_position]);
    touch.stopPropagation();
}

double Slider::fingerX(const TouchEvent& touch) const
{
    return _view->globalToLocal(touch.stagePoint()).x;
}

void Slider::goToStopNear(double x)
{
    // Keeps positionSet from firing on every small move around the same stop.
    if (const int stop = nearestStop(x); stop != _position)
        goToPosition(stop);
}

void Slider::placeHandle(double x)
{
    _view->child("sliderElement")->setX(std::clamp(x, THRESHOLDS.front(), THRESHOLDS.back()));
}

}

#include "ui/toolkit/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

constexpr double SCROLLING_MIN_AMPLITUDE = 2;
constexpr double SCROLLING_MIN_SPEED = 0.2;
constexpr double FREE_SCROLLING_FRICTION_COEF = 0.002;
constexpr double BOUNCING_FRICTION_COEF = 3;
constexpr double BOUNCING_SPRING_RATE = 0.03;
constexpr double BOUNCING_FINGER_SLOW_DOWN_COEF = 0.5;
constexpr double FORCED_ANIMATED_SCROLLING_MIN_DURATION = 150;
constexpr double FORCED_ANIMATED_SCROLLING_MAX_SPEED = 8;

/// A spring pulls towards a point this far inside the edge, so that the view reaches the edge instead of creeping up to
/// it.
constexpr double SPRING_INSET = 10;

}

double ScrollAxis::lastPosition() const
{
    return extent.start + std::max(0.0, extent.contentLength - extent.viewLength);
}

double ScrollAxis::relativePosition() const
{
    return (position - extent.start) / (extent.contentLength - extent.viewLength);
}

ScrollAxis::Goal ScrollAxis::dragged(double step, bool locksStart, bool locksEnd) const
{
    const double goal = position + step * (isBouncing() ? BOUNCING_FINGER_SLOW_DOWN_COEF : 1);
    if (locksStart && step < 0)
        return { std::max(goal, extent.start) };
    if (locksEnd && step > 0)
        return { std::min(goal, lastPosition()) };
    return { goal };
}

ScrollAxis::Goal ScrollAxis::gliding(double dt) const
{
    const double friction = isBouncing() ? BOUNCING_FRICTION_COEF : FREE_SCROLLING_FRICTION_COEF;
    const double spring = isBouncing() ? BOUNCING_SPRING_RATE : 0;
    const double anchor = isBeforeStart() ? extent.start + SPRING_INSET : lastPosition() - SPRING_INSET;

    // The implicit step of: acceleration = -friction * velocity - spring * (position - anchor).
    const double inertia = 1 / (dt * dt);
    const double goal = position
        + ((position - _previousPosition) * inertia + spring * (anchor - position))
            / (inertia + friction / dt + spring);

    if (isBeforeStart() && goal >= extent.start)
        return { extent.start, true };
    if (isPastEnd() && goal <= lastPosition())
        return { lastPosition(), true };
    return { goal };
}

ScrollAxis::Goal ScrollAxis::approaching() const
{
    if (position > extent.start && _target < extent.start)
        return { extent.start, true };
    if (position < lastPosition() && _target > lastPosition())
        return { lastPosition(), true };
    return { _target };
}

void ScrollAxis::aimAt(double target)
{
    _target = target;
    _animationSpeed = std::min(
        FORCED_ANIMATED_SCROLLING_MAX_SPEED, std::abs(target - position) / FORCED_ANIMATED_SCROLLING_MIN_DURATION);
}

void ScrollAxis::moveTo(double goal, double dt, bool isAnimated)
{
    const bool takesTinySteps = isAnimated || isBouncing() || goal == extent.start || goal == lastPosition();
    if (!takesTinySteps && std::abs(goal - position) < SCROLLING_MIN_AMPLITUDE)
        goal = position;

    const double reach = (isAnimated ? _animationSpeed : SCROLLING_MAX_SPEED) * dt;
    _previousPosition = position;
    position = std::clamp(goal, position - reach, position + reach);

    _speed = ((position - _previousPosition) / dt + _speed) / 2;
    if (std::abs(_speed) < SCROLLING_MIN_SPEED)
        _speed = 0;
}

void ScrollAxis::stop()
{
    _previousPosition = position;
    _speed = 0;
}

}

#pragma once

namespace ombrix {

/// The physics of a scrolled view along one axis, in the content's units and in milliseconds.
class ScrollAxis {
public:
    /// The fastest that a finger or inertia moves the view.
    static constexpr double SCROLLING_MAX_SPEED = 4;

    /// Where a frame is to take the view.
    struct Goal {
        double position;
        /// It has met an edge, which ends the movement.
        bool stops = false;
    };

    struct Extent {
        double start = 0;
        double contentLength = 0;
        double viewLength = 0;
        bool hasSprings = true;
    };

    Extent extent;
    double position = 0;

    /// Smoothed, and 0 when it is hardly any.
    double speed() const { return _speed; }

    bool isScrollable() const { return extent.contentLength > extent.viewLength; }
    /// From 0 at the start to 1 at the last position, and beyond them past an edge. For a scrollable axis.
    double relativePosition() const;
    bool isBouncing() const { return isBeforeStart() || isPastEnd(); }

    /// After a finger's step. A locked edge cannot be passed.
    Goal dragged(double step, bool locksStart, bool locksEnd) const;
    /// By inertia, or by the spring of an edge.
    Goal gliding(double dt) const;
    /// On the way of an animation, which pauses at an edge that it crosses.
    Goal approaching() const;

    void aimAt(double target);
    bool isOnTarget() const { return position == _target; }

    /// Goes as far towards the goal as speed limits allow. Only an animation or a spring takes tiny steps.
    void moveTo(double goal, double dt, bool isAnimated);
    void stop();

private:
    double lastPosition() const;
    bool isBeforeStart() const { return extent.hasSprings && position < extent.start; }
    bool isPastEnd() const { return extent.hasSprings && position > lastPosition(); }

    double _previousPosition = 0;
    double _speed = 0;
    double _target = 0;
    double _animationSpeed = 0;
};

}

#pragma once

#include "base/Owner.h"

#include <functional>
#include <vector>

namespace ombrix {

class DisplayObject;

/// Slides display objects along one axis, by whole units a frame. Keep it as a member: it stops when it is destroyed.
///
///     _transition.startAnimation(-960, { { card, 10 }, { button, 8, 4, true } }, [this] { enableTaps(); });
///
/// A start replaces the run under way. If no element is on the stage, nothing moves and `done` is never called.
///
/// A list that the caller keeps, rather than a temporary, has each bump flag cleared as its bump ends, so that the list
/// passed again bumps only where it has not bumped yet. Such a list must stay where it is, unchanged in size, until the
/// run ends: keep it beside the animation.
class ElementTransitionAnimation : public Owner {
public:
    enum Direction { Y_DIRECTION, X_DIRECTION };

    /// Times are in frames. A null element is skipped. A bump overshoots by 10 units and returns, in 7 more frames.
    struct Slide {
        Ref<DisplayObject> element;
        int duration;
        int delay = 0;
        bool bump = false;
    };

    struct OffsetSlide {
        Ref<DisplayObject> element;
        double offset;
        int duration;
        int delay = 0;
        bool bump = false;
    };

    explicit ElementTransitionAnimation(Direction direction = Y_DIRECTION);
    ~ElementTransitionAnimation() override;

    /// Moves every element by exactly `offset`.
    void startAnimation(double offset, std::vector<Slide>& slides, std::function<void()> done = {});
    void startAnimation(double offset, std::vector<Slide>&& slides, std::function<void()> done = {});

    /// With `autocorrect`, what the whole steps fall short of an offset is made up at the end.
    void startAnimationWithOffsets(std::vector<OffsetSlide>& slides, bool autocorrect, std::function<void()> done = {});
    void startAnimationWithOffsets(
        std::vector<OffsetSlide>&& slides, bool autocorrect, std::function<void()> done = {});

    bool isRunning() const;

private:
    struct Track;

    /// `bumps` holds, for each slide, the caller's flag to clear once its bump is over, or null.
    void start(const std::vector<OffsetSlide>& slides, const std::vector<bool*>& bumps, bool autocorrect,
        std::function<void()> done);
    void tick();
    void finish();
    void move(const Track& track, double distance) const;

    Direction _direction;
    std::vector<Track> _tracks;
    std::function<void()> _done;
    int _tick = 0;
    int _endTick = 0;
};

}

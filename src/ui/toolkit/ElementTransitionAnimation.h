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
/// A list that the caller shares with the animation has each bump flag cleared as its bump ends, so that the list
/// passed again bumps only where it has not bumped yet. The animation holds it weakly: the caller may drop it at any
/// time.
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
    void startAnimation(double offset, const std::vector<Slide>& slides, std::function<void()> done = {});
    void startAnimation(double offset, const Ref<std::vector<Slide>>& slides, std::function<void()> done = {});

    /// With `autocorrect`, what the whole steps fall short of an offset is made up at the end.
    void startAnimationWithOffsets(
        const std::vector<OffsetSlide>& slides, bool autocorrect, std::function<void()> done = {});
    void startAnimationWithOffsets(
        const Ref<std::vector<OffsetSlide>>& slides, bool autocorrect, std::function<void()> done = {});

    bool isRunning() const;

private:
    struct Track;

    /// `spendBumps` holds, for each slide of a shared list, what clears its flag in that list; it is empty otherwise.
    void start(const std::vector<OffsetSlide>& slides, std::vector<std::function<void()>> spendBumps, bool autocorrect,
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

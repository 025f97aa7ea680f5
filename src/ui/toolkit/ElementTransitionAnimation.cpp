/*
 * Moves a set of display objects frame by frame, each by its own offset, duration and delay. Every
 * public start ends in start(), which turns the slides into tracks and hooks tick() to the stage's
 * frame event. tick() applies the distance that each track has for the current tick, and finish()
 * adds the corrections, unhooks the listener and calls the callback. Movement is relative, so
 * whatever else moves an element during a run adds to the slide.
 */
#include "ui/toolkit/ElementTransitionAnimation.h"

#include "platform/DebugOutput.h"
#include "platform/display/Stage.h"

#include <array>
#include <cmath>

namespace ombrix {

namespace {

/// The steps of a bump, in the direction of the slide.
constexpr std::array BUMP = { 2, 2, 2, 2, 2, -5, -5 };

// One element on the stage is enough to start the run. Those listed before it are logged, and they
// are moved along with the rest.
bool isAnyOnStage(const std::vector<ElementTransitionAnimation::OffsetSlide>& slides)
{
    for (std::size_t index = 0; index < slides.size(); ++index) {
        if (slides[index].element && slides[index].element->stage())
            return true;
        DebugOutput::write("element " + std::to_string(index) + " is not on stage");
    }
    DebugOutput::write("no element is on stage, can't animate");
    return false;
}

std::vector<ElementTransitionAnimation::OffsetSlide> withOffset(
    double offset, const std::vector<ElementTransitionAnimation::Slide>& slides)
{
    std::vector<ElementTransitionAnimation::OffsetSlide> offsetSlides;
    for (const auto& [element, duration, delay, bump] : slides)
        offsetSlides.push_back({ element, offset, duration, delay, bump });
    return offsetSlides;
}

/// For each slide, what clears its bump flag in the list while the list is still there.
template<class Slide>
std::vector<std::function<void()>> bumpSpenders(const Ref<std::vector<Slide>>& slides)
{
    std::vector<std::function<void()>> spenders;
    for (std::size_t index = 0; index < slides->size(); ++index) {
        // The index is checked as well as the list, because the caller may have shortened the list
        // since the start.
        spenders.emplace_back([list = WeakRef<std::vector<Slide>>(slides), index] {
            if (const auto kept = list.lock(); kept && index < kept->size())
                (*kept)[index].bump = false;
        });
    }
    return spenders;
}

}

struct ElementTransitionAnimation::Track {
    WeakRef<DisplayObject> element;
    std::function<void()> spendBump;
    double step;
    double correction;
    int start;
    int bumpStart;
    int end;

    double distanceAt(int tick) const
    {
        // With delay 4, duration 10, step -96 and a bump, ticks 4 to 13 move by -96 each. Ticks 14
        // to 18 move by -2 and ticks 19 and 20 by +5, so the bump adds up to nothing and the
        // element rests where the slide left it.
        if (tick < start || tick >= end)
            return 0;
        return tick < bumpStart ? step : BUMP.at(static_cast<std::size_t>(tick - bumpStart)) * (step > 0 ? 1 : -1);
    }
};

ElementTransitionAnimation::ElementTransitionAnimation(Direction direction)
    : _direction(direction)
{
}

ElementTransitionAnimation::~ElementTransitionAnimation() = default;

bool ElementTransitionAnimation::isRunning() const
{
    return !_tracks.empty();
}

void ElementTransitionAnimation::startAnimation(
    double offset, const std::vector<Slide>& slides, std::function<void()> done)
{
    start(withOffset(offset, slides), {}, true, std::move(done));
}

void ElementTransitionAnimation::startAnimation(
    double offset, const Ref<std::vector<Slide>>& slides, std::function<void()> done)
{
    start(withOffset(offset, *slides), bumpSpenders(slides), true, std::move(done));
}

void ElementTransitionAnimation::startAnimationWithOffsets(
    const std::vector<OffsetSlide>& slides, bool autocorrect, std::function<void()> done)
{
    start(slides, {}, autocorrect, std::move(done));
}

void ElementTransitionAnimation::startAnimationWithOffsets(
    const Ref<std::vector<OffsetSlide>>& slides, bool autocorrect, std::function<void()> done)
{
    start(*slides, bumpSpenders(slides), autocorrect, std::move(done));
}

void ElementTransitionAnimation::start(const std::vector<OffsetSlide>& slides,
    std::vector<std::function<void()>> spendBumps, bool autocorrect, std::function<void()> done)
{
    // This comes before any state changes, so a refused start leaves a run under way as it was.
    if (!isAnyOnStage(slides))
        return;

    // Elements of a replaced run stay where they are, without their correction, and its callback
    // is dropped uncalled.
    _tracks.clear();
    _tick = _endTick = 0;
    for (std::size_t index = 0; index < slides.size(); ++index) {
        const auto& [element, offset, duration, delay, bump] = slides[index];
        // An offset of 100 over 8 frames gives steps of 12, which cover 96 and leave a correction
        // of 4. A duration of 0 has no sliding ticks, so with autocorrect the whole offset is
        // applied in finish().
        const double step = std::trunc(offset / std::max(1, duration));
        const int end = delay + duration + (bump ? static_cast<int>(BUMP.size()) : 0);
        auto spendBump = bump && index < spendBumps.size() ? std::move(spendBumps[index]) : nullptr;
        _tracks.push_back({ element, std::move(spendBump), step, autocorrect ? offset - step * duration : 0, delay,
            delay + duration, end });
        _endTick = std::max(_endTick, end);
    }
    _done = std::move(done);
    Stage::instance().on(Event::FRAME, this, &ElementTransitionAnimation::tick);
}

void ElementTransitionAnimation::tick()
{
    // The last movement belongs to tick _endTick - 1, so the corrections and the callback come one
    // frame after it.
    if (_tick == _endTick) {
        finish();
        return;
    }
    for (const auto& track : _tracks) {
        move(track, track.distanceAt(_tick));
        // The flag is cleared on the bump's last tick, so a run replaced before then leaves it set
        // and the next run bumps again.
        if (track.spendBump && _tick == track.end - 1)
            track.spendBump();
    }
    ++_tick;
}

void ElementTransitionAnimation::finish()
{
    Stage::instance().off(Event::FRAME, this);
    // Both members are emptied before the callback runs. It therefore finds isRunning() false and
    // can start the next animation, whose tracks and callback are not overwritten here.
    for (const auto& track : std::exchange(_tracks, {}))
        move(track, track.correction);
    if (const auto done = std::exchange(_done, {}))
        done();
}

void ElementTransitionAnimation::move(const Track& track, double distance) const
{
    if (const auto element = track.element.lock())
        element->moveBy(_direction == X_DIRECTION ? distance : 0, _direction == Y_DIRECTION ? distance : 0);
}

}

/*
 * Plays a slide as a list of steps worked out beforehand, one for each frame event of the stage.
 * The two public kinds differ only in the list that they hand to start().
 */
#include "ui/home/SidewaysSlide.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr double OVERSHOOT = 20;
constexpr std::size_t LINGER_FRAMES = 2;
constexpr double LINGER_STEP = 1.25;

}

void SidewaysSlide::slide(const Targets& targets, double offset, int frames)
{
    start(targets, offset, std::vector(static_cast<std::size_t>(frames), offset / frames));
}

void SidewaysSlide::slideWithOvershoot(const Targets& targets, double offset, int frames)
{
    // The steps are cut to whole numbers. An offset of 300 over 10 frames gives 320 / 10 = 32 a
    // frame, so 320 in all; the two lingering steps lead to 322.5, and done() sets 300.
    std::vector steps(static_cast<std::size_t>(frames), std::trunc((offset + OVERSHOOT) / frames));
    steps.insert(steps.end(), LINGER_FRAMES, LINGER_STEP);
    start(targets, offset, std::move(steps));
}

void SidewaysSlide::start(const Targets& targets, double offset, std::vector<double> steps)
{
    // Must come before the start positions are read, or they would be taken in the middle of the
    // old slide.
    done();
    for (const auto& target : targets)
        _moving.push_back({ target, target->x() });
    _steps = std::move(steps);
    _stepsDone = 0;
    _offset = offset;
    Stage::instance().on(Event::FRAME, this, &SidewaysSlide::advance);
}

void SidewaysSlide::advance()
{
    if (_stepsDone == _steps.size())
        return done();
    for (const auto& moving : _moving)
        moving.object->moveBy(_steps[_stepsDone], 0);
    ++_stepsDone;
}

void SidewaysSlide::done()
{
    if (_moving.empty())
        return;
    Stage::instance().off(Event::FRAME, this);
    // _moving is emptied before the signal goes out, so a listener can start the next slide from
    // it.
    for (const auto& moving : std::exchange(_moving, {}))
        moving.object->setX(moving.startX + _offset);
    finished.dispatch();
}

}

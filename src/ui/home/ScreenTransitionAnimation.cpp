/*
 * Moves the layers a step on every stage frame: frames 1 to 6 bump the button, if there is one,
 * and 7 to 24 sink the layers, the two clouds joining later. The next frame unhooks advance and
 * then dispatches completed.
 */
#include "ui/home/ScreenTransitionAnimation.h"

#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"

#include <array>
#include <cmath>

namespace ombrix {

namespace {

// Up by 10 over four frames and down by 10 over two, so the button ends where it began.
constexpr std::array BUMP_STEPS = { -2.5, -2.5, -2.5, -2.5, 5.0, 5.0 };
constexpr int BUMP_FRAMES = BUMP_STEPS.size();
constexpr int MIDDLE_CLOUD_FRAME = 13;
constexpr int LOWER_CLOUD_FRAME = 17;
constexpr int LAST_FRAME = 24;

}

void ScreenTransitionAnimation::start(Layers layers)
{
    FrameRateUtil::exitScrolling();
    _layers = std::move(layers);
    _frame = _layers.bumpingButton ? 0 : BUMP_FRAMES;
    Stage::instance().on(Event::FRAME, this, &ScreenTransitionAnimation::advance);
}

void ScreenTransitionAnimation::stop()
{
    Stage::instance().off(Event::FRAME, this);
}

void ScreenTransitionAnimation::advance()
{
    if (++_frame <= BUMP_FRAMES)
        return _layers.bumpingButton->moveBy(0, BUMP_STEPS[static_cast<std::size_t>(_frame - 1)]);
    if (_frame > LAST_FRAME) {
        stop();
        return completed.dispatch();
    }

    // Whole units: a height of 1000 gives 41, and the first group sinks by 18 * 41 = 738.
    const double step = std::trunc(UIUtils::currentHeight() / LAST_FRAME);
    for (const auto& object : _layers.firstGroup)
        object->moveBy(0, step);
    if (_frame >= MIDDLE_CLOUD_FRAME)
        _layers.middleCloud->moveBy(0, step);
    if (_frame >= LOWER_CLOUD_FRAME)
        _layers.lowerCloud->moveBy(0, step);
}

}

/*
 * Restarts both icons from their first frame at each tick of a timer. The first run begins through
 * pauseForScroll(), so the icons rest for one full period before they play.
 */
#include "ui/home/IconAnimationScheduler.h"

#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

/// In milliseconds.
constexpr double PERIOD = 5000;

}

IconAnimationScheduler::IconAnimationScheduler(const MovieClip& cart, const MovieClip& globe)
    : _icons { cart.clip("icon"), globe.clip("icon") }
    , _timer(PERIOD)
{
}

void IconAnimationScheduler::init()
{
    _timer.tick.add(this, [this] {
        for (const auto& icon : _icons)
            icon->gotoAndPlay(1);
    });
    pauseForScroll();
}

void IconAnimationScheduler::pauseForScroll()
{
    for (const auto& icon : _icons)
        icon->gotoAndStop(1);
    _timer.reset();
    _timer.start();
}

void IconAnimationScheduler::clean()
{
    _timer.stop();
    // Emptying the list also means that a later call finds no icon to move.
    for (const auto& icon : std::exchange(_icons, {}))
        icon->stop();
}

}

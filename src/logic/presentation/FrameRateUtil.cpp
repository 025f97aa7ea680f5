/*
 * Switches the stage between 60 and 30 frames per second: starting the game sets 60 on every
 * platform, while scrolling changes the rate only on Android.
 */
#include "logic/presentation/FrameRateUtil.h"

#include "logic/DeviceUtil.h"
#include "platform/display/Stage.h"

namespace ombrix {

namespace {

constexpr double FULL_RATE = 60;
constexpr double SCROLLING_RATE = 30;

}

void FrameRateUtil::startGame()
{
    Stage::instance().setFrameRate(FULL_RATE);
}

void FrameRateUtil::enterScrolling()
{
    if (DeviceUtil::isAndroid())
        Stage::instance().setFrameRate(SCROLLING_RATE);
}

void FrameRateUtil::exitScrolling()
{
    if (DeviceUtil::isAndroid())
        Stage::instance().setFrameRate(FULL_RATE);
}

}

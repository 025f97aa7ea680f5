/*
 * Picks one of three drawings by the screen's width over its height, fits it to the screen, and
 * tells how far it has played.
 */
#include "app/IntroAnimation.h"

#include "logic/DeviceUtil.h"
#include "logic/Logger.h"
#include "logic/presentation/UIUtils.h"

namespace ombrix {

namespace {

constexpr double REGULAR_FROM_RATIO = 0.6;
constexpr double LARGE_FROM_RATIO = 0.7;
constexpr int ENDING_FRAMES = 5;

/// The share of a drawing's width, from its left edge, that is meant to be on screen.
constexpr double PICTURE_SHARE = 0.8;

double screenRatio()
{
    return UIUtils::currentWidth() / UIUtils::currentHeight();
}

const char* symbolFor(double ratio)
{
    // A screen of 1080 by 1920 has 0.5625 and gets the long drawing; one of 768 by 1024 has 0.75
    // and gets the large one.
    if (ratio < REGULAR_FROM_RATIO)
        return "PreloaderLongAnimation";
    return ratio < LARGE_FROM_RATIO ? "PreloaderRegularAnimation" : "PreloaderLargeAnimation";
}

}

IntroAnimation::IntroAnimation()
    : MovieClip(symbolFor(screenRatio()))
{
}

void IntroAnimation::init()
{
    Logger::info("format ratio", fmt::to_string(screenRatio()));
    if (DeviceUtil::isAndroid() || screenRatio() >= LARGE_FROM_RATIO)
        setScale(UIUtils::currentHeight() / height());
    if (DeviceUtil::isAndroid())
        setX((UIUtils::currentWidth() - PICTURE_SHARE * width()) / 2);
    stop();
}

bool IntroAnimation::isInMidFlight() const
{
    // Of 100 frames, 2 to 94 count; frame 1 is where it stands before it plays.
    return currentFrame() > 1 && currentFrame() < totalFrames() - ENDING_FRAMES;
}

}

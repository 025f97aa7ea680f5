#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// What the app shows from its launch until its first screen, in the drawing that suits the screen's shape. It stands
/// still until it is played.
class IntroAnimation : public MovieClip {
public:
    IntroAnimation();

    /// Under way and not about to end: too early to cut it short.
    bool isInMidFlight() const;

    /// Where a screen that came in mid-flight takes over.
    int handOverFrame() const { return totalFrames() - 1; }

private:
    void init() override;
};

}

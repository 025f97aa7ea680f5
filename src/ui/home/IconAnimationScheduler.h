#pragma once

#include "platform/Timer.h"

#include <vector>

namespace ombrix {

class MovieClip;

/// Plays the `icon` of the shop's and of the souvenirs' button every five seconds.
class IconAnimationScheduler : public Owner {
public:
    IconAnimationScheduler(const MovieClip& cart, const MovieClip& globe);

    /// Puts both icons at rest, and begins the five seconds anew.
    void pauseForScroll();
    /// Stops for good.
    void clean();

private:
    void init() override;

    std::vector<Ref<MovieClip>> _icons;
    Timer _timer;
};

}

#pragma once

#include "base/Signal.h"

#include <vector>

namespace ombrix {

class DisplayObject;

/// Moves objects sideways, one step a frame. However a slide ends, they stand exactly at its offset.
class SidewaysSlide : public Owner {
public:
    using Targets = std::vector<Ref<DisplayObject>>;

    /// Equal steps for `frames` frames, and the end on the next. Both kinds first finish a slide that is under way.
    void slide(const Targets& targets, double offset, int frames);
    /// To the right: passes the end a little, lingers there, and snaps back.
    void slideWithOvershoot(const Targets& targets, double offset, int frames);

    /// Finishes at once. Does nothing between slides.
    void done();

    Signal<> finished;

private:
    struct Moving {
        Ref<DisplayObject> object;
        double startX;
    };

    void start(const Targets& targets, double offset, std::vector<double> steps);
    void advance();

    std::vector<Moving> _moving;
    std::vector<double> _steps;
    std::size_t _stepsDone = 0;
    double _offset = 0;
};

}

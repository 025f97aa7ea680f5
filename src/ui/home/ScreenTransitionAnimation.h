#pragma once

#include "base/Signal.h"

#include <vector>

namespace ombrix {

class DisplayObject;

/// The way out of the home screen: a tapped button bumps, and then everything sinks off the screen, layer by layer.
class ScreenTransitionAnimation : public Owner {
public:
    struct Layers {
        /// Null for a transition without the bump. It belongs in the first group too.
        Ref<DisplayObject> bumpingButton;
        std::vector<Ref<DisplayObject>> firstGroup;
        Ref<DisplayObject> middleCloud;
        Ref<DisplayObject> lowerCloud;
    };

    void start(Layers layers);
    void stop();

    Signal<> completed;

private:
    void advance();

    Layers _layers;
    int _frame = 0;
};

}

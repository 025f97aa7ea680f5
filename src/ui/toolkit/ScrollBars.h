#pragma once

#include "platform/Timer.h"
#include "platform/display/Sprite.h"

namespace ombrix {

class ScrollAxis;

/// The two thin bars of a ScrollController. They show while a finger moves the content, and fade once it rests.
class ScrollBars : public Owner {
public:
    /// Where the bars are drawn.
    struct Place {
        Sprite& container;
        Rect viewport;
        /// The container's units to one of the content's.
        double scale;
    };

    /// A null axis has no bar.
    void update(const Place& place, const ScrollAxis* horizontal, const ScrollAxis* vertical);

    void show();
    void fadeSoon();
    void remove();

private:
    static Ref<Shape> makeBar();
    static void draw(const Ref<Shape>& bar, const Place& place, const ScrollAxis* axis, bool isVertical);
    void setAlpha(double alpha);
    void stopFading();
    void fade();

    Ref<Shape> _horizontal = makeBar();
    Ref<Shape> _vertical = makeBar();
    DelayedCall _fadeStart;
};

}

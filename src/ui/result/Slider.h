#pragma once

#include "base/Signal.h"

#include <array>

namespace ombrix {

class Sprite;
class TouchEvent;

/// Chooses one of the ten questions, by a drag of its handle or a tap on a stop.
class Slider final : public Owner {
public:
    /// The handle's x at each stop.
    static constexpr std::array THRESHOLDS
        = { -264.9, -205.4, -145.95, -86.5, -27.0, 32.45, 91.9, 151.4, 210.85, 270.3 };
    static constexpr int LAST_POSITION = THRESHOLDS.size() - 1;

    /// `view` holds the handle, `sliderElement`. A touch that begins on it goes no further.
    void setupSlider(Ref<Sprite> view);

    /// From 0.
    int currentPosition() const { return _position; }

    /// A position out of range means the nearest end.
    void goToPosition(int position);

    /// Follows every goToPosition(), also one that changes nothing.
    Signal<> positionSet;

private:
    void touchDown(TouchEvent& touch);
    void touchMove(TouchEvent& touch);
    void touchEnd(TouchEvent& touch);

    double fingerX(const TouchEvent& touch) const;
    void goToStopNear(double x);
    void placeHandle(double x);

    Ref<Sprite> _view;
    int _position = 0;
    bool _isSliding = false;
    double _downX = 0;
};

}

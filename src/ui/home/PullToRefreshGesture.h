#pragma once

#include "base/Signal.h"

#include <vector>

namespace ombrix {

class DisplayObject;
class MovieClip;
class ScrollController;

/// Asks for a refresh when the list is pulled far enough down and let go, and holds it lowered until finish().
class PullToRefreshGesture : public Owner {
public:
    static constexpr double PULL_TO_REFRESH_HEIGTH = 160;

    /// `lowered` are the objects of the scrolled content that make room for the indicator.
    PullToRefreshGesture(
        Ref<ScrollController> scroller, Ref<MovieClip> indicator, std::vector<Ref<DisplayObject>> lowered);

    /// Hides the indicator, and lets a lowered list spring back.
    void finish();

    Signal<> released;

private:
    enum class State { Idle, Pulled, Refreshing };

    void init() override;
    void onScrolled();
    void onReleased();
    /// Moves the objects within the content, and the view along with them.
    void shift(double offset);

    Ref<ScrollController> _scroller;
    Ref<MovieClip> _indicator;
    std::vector<Ref<DisplayObject>> _lowered;
    State _state = State::Idle;
};

}

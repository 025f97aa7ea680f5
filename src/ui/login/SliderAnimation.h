#pragma once

#include "base/Signal.h"

namespace ombrix {

class ILoginView;

/// Slides two sign-in pages sideways by the screen's width, so that one takes the other's place.
class SliderAnimation : public Owner {
public:
    enum Type {
        /// On to the right page, which comes in from beyond the edge.
        LEFT_TO_RIGHT_TYPE = 1,
        /// Back to the left page, which still lies where it slid to.
        RIGHT_TO_LEFT_TYPE = -1,
    };

    bool isPlaying() const { return _left != nullptr; }

    /// Both pages are frozen meanwhile. In the end the one that has slid out leaves its container.
    void play(Ref<ILoginView> left, Ref<ILoginView> right, Type type);

    Signal<> completed;

private:
    void advance();
    void finish();

    Ref<ILoginView> _left;
    Ref<ILoginView> _right;
    Type _type = LEFT_TO_RIGHT_TYPE;
    int _frame = 0;
};

}

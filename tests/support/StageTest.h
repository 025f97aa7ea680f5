#pragma once

#include "platform/display/Stage.h"
#include "support/PlatformTest.h"

namespace ombrix {

/// A phone with a stage, which the test touches and looks at as a player would.
class StageTest : public PlatformTest {
protected:
    static Stage& stage() { return Stage::instance(); }

    /// Lets time pass until that many frames have run.
    static void frames(int count = 1);

    static void tap(Point point);

    /// Touches the middle of the object, and so whatever lies on top there.
    static void tap(const DisplayObject& object) { tap(object.stageBounds().center()); }

    /// Moves the finger once a frame, then lifts it.
    static void drag(Point from, Point to, int frameCount = 10);

    /// The colour on screen.
    static Color pixelAt(int x, int y);
};

}

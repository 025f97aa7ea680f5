#pragma once

namespace ombrix {

/// Sets the stage's frame rate, which Android halves while a view can scroll. Calls are not counted: the last decides.
class FrameRateUtil {
public:
    static void startGame();
    static void enterScrolling();
    static void exitScrolling();
};

}

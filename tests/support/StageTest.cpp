/*
 * Plays the finger and the eye of a test: touches go straight to the stage, and time passes by
 * requesting one frame after another.
 */
#include "support/StageTest.h"

#include "platform/display/BitmapData.h"
#include "platform/display/FrameClock.h"

namespace ombrix {

void StageTest::frames(int count)
{
    auto& clock = FrameClock::instance();
    for (; count > 0; --count) {
        Owner watcher;
        bool hasRun = false;
        clock.readyToPaint.add(&watcher, [&hasRun] { hasRun = true; });
        clock.requestFrame();
        EventLoop::instance().runUntil([&] { return hasRun; }, 1000);
    }
}

void StageTest::tap(Point point)
{
    stage().touchDown(point);
    stage().touchUp(point);
}

void StageTest::drag(Point from, Point to, int frameCount)
{
    stage().touchDown(from);
    for (int frame = 1; frame <= frameCount; ++frame) {
        // With 10 frames, each move covers a tenth of the way, and the last one lands on `to`
        // itself.
        stage().touchMove(from + (to - from) * (static_cast<double>(frame) / frameCount));
        frames();
    }
    stage().touchUp(to);
}

Color StageTest::pixelAt(int x, int y)
{
    const auto picture = make<BitmapData>(1, 1, stage().color());
    // One pixel is enough: the shift by -x and -y brings the wanted point to (0, 0). The native
    // layer is drawn last, so it covers the stage.
    picture->draw(stage(), Matrix::translation(-x, -y));
    picture->draw(stage().nativeLayer(), Matrix::translation(-x, -y));
    return picture->pixel(0, 0);
}

}

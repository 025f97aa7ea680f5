/*
 * Turns taps, drags, typing and keys into events on the stage or the phone, and lets time go by
 * between them through the virtual pass(), so that the app can react as it would to a person. A
 * gesture, a typed character or a key is followed by one frame, so its effects have begun when the
 * caller looks. Waiting works by polling: until() looks, passes three frames and looks again, with
 * a fresh Scene for each look at a target.
 */
#include "drive/Hand.h"

#include "base/Text.h"
#include "phone/Phone.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "platform/qt/StagePainter.h"

namespace ombrix::drive {

namespace {

constexpr double TAP_TIME = 3 * Hand::FRAME_TIME;
constexpr double LOOKING_INTERVAL = 3 * Hand::FRAME_TIME;
constexpr double LONGEST_WAIT = 60'000;

}

void Hand::setOnline(bool isOnline)
{
    Device::instance().setOnline(isOnline);
}

void Hand::jumpCalendar(double milliseconds)
{
    // The cast is unchecked: the current Scope must hold a VirtualClock, as the one that
    // Rig::restart() fills does.
    static_cast<VirtualClock&>(Clock::instance()).jumpCalendar(milliseconds);
}

void Hand::tap(Point point)
{
    Stage::instance().touchDown(point);
    pass(TAP_TIME);
    Stage::instance().touchUp(point);
    pass(FRAME_TIME);
}

void Hand::drag(Point from, Point to, double milliseconds)
{
    auto& stage = Stage::instance();
    // 100 ms give 5 steps of 20 ms. From 17 ms up no step is shorter than a frame; below that,
    // zero included, the finger goes to the end in one move.
    const int steps = std::max(1, static_cast<int>(milliseconds / FRAME_TIME));
    stage.touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        pass(milliseconds / steps);
        stage.touchMove(from + (to - from) * (static_cast<double>(step) / steps));
    }
    stage.touchUp(to);
    pass(FRAME_TIME);
}

void Hand::type(std::string_view text)
{
    if (!Stage::instance().focus())
        throw std::runtime_error("no input has the focus");
    for (const char32_t character : toCodePoints(text)) {
        Stage::instance().typeText(fromCodePoints({ &character, 1 }));
        pass(FRAME_TIME);
    }
}

void Hand::press(Key key)
{
    if (key == Key::Back && !Phone::instance().hasBackKey())
        throw std::runtime_error("this device has no back key");
    Phone::instance().pressKey(key);
    pass(FRAME_TIME);
}

double Hand::until(const Target& target)
{
    return until(target.value, [&] {
        const Scene scene;
        return scene.shows(target) && !scene.isLoading();
    });
}

double Hand::until(const std::string& goal, const std::function<bool()>& isReached)
{
    double waited = 0;
    for (; !isReached(); waited += LOOKING_INTERVAL) {
        // The condition is tested before the limit, so one that already holds costs no time and
        // answers 0. With steps of 51 ms the last look comes at 60,027 ms.
        if (waited >= LONGEST_WAIT)
            throw std::runtime_error(goal + " did not show");
        pass(LOOKING_INTERVAL);
    }
    return waited;
}

void Hand::shot(const std::string& file, double scale)
{
    if (!grabStage(scale).save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write " + file);
}

}

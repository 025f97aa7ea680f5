/*
 * Steers the game by looking at the scene and tapping what it finds, while the frame meter times
 * the frames. Each turn is a loop: look at the screen, do the one thing that it calls for, wait,
 * look again. In a careful turn the frames are also sorted into reveals, drags and results. That
 * works by calling takeFrames at the borders of a moment, since each call hands over the frames
 * gathered since the last.
 */
#include "bench/Autopilot.h"

#include "base/Json.h"
#include "logic/controller/PvpController.h"
#include "platform/display/Stage.h"

namespace ombrix::bench {

namespace {

using drive::Scene;
using drive::Target;

/// Time enough for the screens' slides and the answers' verdicts.
constexpr double SETTLING_TIME = 800;
constexpr double ANSWER_TIME = 1500;
constexpr double LOOKING_TIME = 300;
constexpr double REVEAL_TIME = 2000;
// Times here are in milliseconds, so this is ten minutes.
constexpr double LONGEST_TURN = 600'000;
constexpr double HOUR = 3'600'000;
constexpr int LONGEST_REPLY_HOURS = 24;

/// The photo is dragged from its middle past the threshold, until it leans.
constexpr Point DRAG_START { 320, 560 };
constexpr Point DRAG_END { 630, 600 };
constexpr double DRAG_TIME = 800;

/// The result waits for a tap while it shows a level-up; here nothing else can be touched.
constexpr Point RESULT_BACKGROUND { 30, 700 };
constexpr double RESULT_PATIENCE = 6000;

Target saying(std::string text)
{
    return { std::move(text), Target::Kind::Text };
}

}

Autopilot::Autopilot(FrameMeter& hand)
    : _hand(hand)
{
}

void Autopilot::challengeBot()
{
    _hand.until("PvpScreen");
    _hand.pass(SETTLING_TIME);
    _hand.tapTimed(Target("startGameButton"));
    _hand.until("TypeSelectionScreen");
    _hand.pass(SETTLING_TIME);
    _hand.tapTimed(Target("randomOpponent"));
}

void Autopilot::showOpponentChoice()
{
    _hand.until("PvpScreen");
    // Goes through the controller and not through the start button, so no timed tap is spent on
    // the way.
    PvpController::instance().showTypeSelection();
    _hand.until(CONTACTS_BUTTON);
    _hand.pass(SETTLING_TIME);
}

void Autopilot::openMatch()
{
    // The bot's reply counts as arrived later the closer the match, and shows in the list of the next launch.
    for (int hour = 0; hour < LONGEST_REPLY_HOURS && !Scene().shows(saying("PLAY")); ++hour) {
        _hand.rig().jumpCalendar(HOUR);
        _hand.restart();
        _hand.pass(SETTLING_TIME);
    }
    _hand.until(saying("PLAY"));
    _hand.pass(SETTLING_TIME);
    _hand.tapTimed(saying("PLAY"));
}

void Autopilot::playUntilHome(bool isCareful)
{
    _hand.pass(SETTLING_TIME);
    // Counts looks, not the real time: 600,000 / 300 allows 2,000 of them, and the waits inside a
    // step come on top. The count also rises on `continue`.
    for (double played = 0; played < LONGEST_TURN; played += LOOKING_TIME) {
        const Scene scene;
        const auto screen = textAt(scene.summary(), "screen");
        const bool isResult = screen == "ResultScreen" || screen == "PreviousResultScreen";
        // The frames before the result are dropped, and those of its sequence kept.
        if (const bool isOnResult = screen == "ResultScreen"; isOnResult != _isOnResult) {
            // Runs before the screens are told apart, so that a result which gives way to the home
            // list is still gathered before the return. A hasty turn takes the frames too, but
            // drops them.
            auto frames = _hand.takeFrames();
            if (!isOnResult && isCareful)
                std::ranges::move(frames, std::back_inserter(_moments.results));
            _isOnResult = isOnResult;
            _timeOnResult = 0;
        }

        // Nothing is touched while the game loads; the loop just waits for its next look.
        if (scene.isLoading()) {
        } else if (screen == "PvpScreen") {
            return;
        } else if (screen == "QuizScreen" && scene.shows("yesButton")) {
            answer(isCareful);
            continue;
        } else if (isResult) {
            // Comes before the general close button below, because the result has a close button
            // of its own and keeps count of its time.
            goOnFromResult();
        } else if (screen == "DestinationScreen") {
            tapOnceSettled(saying("France"));
        } else if (screen == "CategoryScreen") {
            tapOnceSettled(Target("category0"));
        } else if (scene.shows("ad.close")) {
            tapOnceSettled(Target("ad.close"));
        } else if (scene.shows("closeButton")) {
            tapOnceSettled(Target("closeButton"));
        }
        _hand.pass(LOOKING_TIME);
    }
    throw std::runtime_error("the turn did not end: " + toJsonText(Scene().summary()));
}

void Autopilot::answer(bool isCareful)
{
    if (!isCareful) {
        _hand.tapTimed(Target("yesButton"));
        _hand.pass(ANSWER_TIME);
        return;
    }

    // Drops the frames from before the photo, so that the reveal holds just the two seconds that
    // follow.
    _hand.takeFrames();
    _hand.pass(REVEAL_TIME);
    _moments.reveals.push_back(_hand.takeFrames());

    auto& stage = Stage::instance();
    // The steps are a whole number, and the drag's time is divided among them again, so it still
    // lasts 800 in all. Halfway, the finger is at (475, 580).
    const int steps = static_cast<int>(DRAG_TIME / drive::Hand::FRAME_TIME);
    _hand.input([&] { stage.touchDown(DRAG_START); });
    for (int step = 1; step <= steps; ++step) {
        _hand.pass(DRAG_TIME / steps);
        _hand.input(
            [&] { stage.touchMove(DRAG_START + (DRAG_END - DRAG_START) * (static_cast<double>(step) / steps)); });
    }
    // One more frame lets the last move be drawn. The frames are taken before the finger lifts, so
    // the photo's flight after the release does not count as dragging.
    _hand.pass(drive::Hand::FRAME_TIME);
    std::ranges::move(_hand.takeFrames(), std::back_inserter(_moments.drags));
    _hand.input([&] { stage.touchUp(DRAG_END); });
    _hand.pass(ANSWER_TIME);
}

void Autopilot::tapOnceSettled(const drive::Target& target)
{
    _hand.pass(SETTLING_TIME);
    // Looked up again after the wait. A target that has gone is not tapped, and the caller's loop
    // looks afresh.
    if (Scene().shows(target))
        _hand.tapTimed(target);
}

void Autopilot::goOnFromResult()
{
    const Scene scene;
    // The order is the priority: the first button that shows is dealt with, and the rest wait for
    // a later look.
    for (const auto& button :
        { saying("Tap to open your gift"), Target("collectButton"), Target("closeButton"), Target("continueButton") }) {
        if (scene.shows(button)) {
            tapOnceSettled(button);
            _timeOnResult += SETTLING_TIME;
            return;
        }
    }
    _timeOnResult += LOOKING_TIME;
    // True once in each stretch of 6,000 when the looks come 300 apart: 300 to 5,700 pass without
    // a tap, and the twentieth look, at 6,000, taps. The window is as wide as one look, so times
    // shifted by a button's 800 still meet it, such as 6,200.
    if (std::fmod(_timeOnResult, RESULT_PATIENCE) < LOOKING_TIME)
        _hand.tapTimed(RESULT_BACKGROUND);
}

}

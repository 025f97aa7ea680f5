#pragma once

#include "platform/EventLoop.h"
#include "platform/display/Event.h"

#include <array>

namespace ombrix {

/// Runs the frames, on a steady beat, for as long as anything listens to them. Screens reach it through frame events.
class FrameClock : public Singleton<FrameClock> {
public:
    static constexpr std::array STEPS { &Event::FRAME, &Event::ADVANCE, &Event::RUN_SCRIPTS, &Event::FRAME_END };

    /// Frames a second.
    double rate() const { return _rate; }
    void setRate(double rate);

    /// The listeners of STEPS[index]. The clock runs until they have all gone.
    Signal<>& step(std::size_t index) { return _steps.at(index); }

    /// Makes sure that another frame comes.
    void requestFrame();
    /// Whether another frame is to come.
    bool isTicking() const { return _nextFrame.has_value(); }

    /// Follows the last step of each frame, and keeps no frames coming.
    Signal<> readyToPaint;

private:
    void runFrame(double beat);

    double _rate = 60;
    double _lastBeat = 0;
    bool _isInFrame = false;
    std::optional<EventLoop::Ticket> _nextFrame;
    std::array<Signal<>, STEPS.size()> _steps;
};

}

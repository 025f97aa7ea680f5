#pragma once

#include "drive/Scene.h"
#include "platform/display/Event.h"

namespace ombrix::drive {

/// Plays the current Scope's phone as a person would: through the real hit test, and taking time. Whatever cannot be
/// done throws.
class Hand {
public:
    /// Milliseconds in which at least one frame passes at the full rate.
    static constexpr double FRAME_TIME = 17;

    virtual ~Hand() = default;

    /// Lets that much time go by.
    virtual void pass(double milliseconds) = 0;

    /// The device's network. A hand that holds the server cuts its reach too.
    virtual void setOnline(bool isOnline);

    /// Moves the virtual calendar on without letting time pass.
    static void jumpCalendar(double milliseconds);

    void tap(Point point);
    void tap(const Target& target) { tap(middleOf(target)); }
    void drag(Point from, Point to, double milliseconds);

    /// Into the input that has the focus.
    void type(std::string_view text);
    void press(Key key);

    /// Waits, for a minute at most, until the target shows and the loading veil is down. Gives the time that it took.
    double until(const Target& target);

    /// The same for any condition, which the failure calls `goal`.
    double until(const std::string& goal, const std::function<bool()>& isReached);

    static Point middleOf(const Target& target) { return Scene().get(target).area.center(); }

    /// Writes the screen to a PNG file.
    static void shot(const std::string& file, double scale = 1);
};

}

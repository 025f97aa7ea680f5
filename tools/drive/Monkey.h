#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace ombrix::drive {

class Hand;

/// Plays without a plan: taps on what takes touches, drags, keys, typing, absences, a network that drops and a
/// calendar that jumps. It has its own chance, so the same seed gives the same inputs on the same screens.
class Monkey {
public:
    Monkey(Hand& hand, std::uint64_t seed);

    /// One input, and a pause after it. Throws when the loading veil or a screen without a control outlasts the
    /// network's return by a minute.
    void act();

    /// Brings the network back if it is down, with the same check.
    void finish();

    /// How many inputs each screen class received, by the class that showed before the input.
    const std::map<std::string, int>& reached() const { return _reached; }

private:
    void tapObject();
    void tapAnywhere();
    void swipe();
    void scroll();
    void type();
    void pressKey();
    void leaveAndReturn();
    void dropNetwork();
    void jumpCalendar();
    void awaitRecovery();

    std::size_t below(std::size_t count) { return _engine() % count; }
    double upTo(double limit);
    Point pointIn(const Rect& area);
    Point anyPoint();

    Hand& _hand;
    std::mt19937_64 _engine;
    std::map<std::string, int> _reached;
    /// While the network is down, the inputs until it returns.
    int _offlineInputs = 0;
};

}

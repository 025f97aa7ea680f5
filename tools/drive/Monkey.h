#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <random>

namespace ombrix::drive {

class Rig;

/// Plays without a plan. It has its own chance, so the same seed gives the same inputs on the same screens.
class Monkey {
public:
    Monkey(Rig& rig, std::uint64_t seed);

    /// One input, and a pause after it.
    void act();

private:
    void tapObject();
    void tapAnywhere();
    void swipe();
    void type();
    void pressKey();
    void leaveAndReturn();

    std::size_t below(std::size_t count) { return _engine() % count; }
    double upTo(double limit);
    Point pointIn(const Rect& area);
    Point anyPoint();

    Rig& _rig;
    std::mt19937_64 _engine;
};

}

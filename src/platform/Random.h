#pragma once

#include "base/Scope.h"

#include <cstdint>
#include <random>
#include <string>

namespace ombrix {

/// The app's source of chance. Install it with a seed and a run replays. Not for keys or tokens.
class Random : public Singleton<Random> {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed);

    /// From 0 up to, but never, 1.
    virtual double next();

    /// The whole part of next() times `count`: an index into that many things.
    template<std::integral Count>
    Count below(Count count)
    {
        return static_cast<Count>(next() * static_cast<double>(count));
    }

    /// Upper-case hexadecimal digits, grouped 8-4-4-4-12.
    std::string guid();

private:
    std::mt19937_64 _engine;
};

}

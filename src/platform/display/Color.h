#pragma once

#include <cstdint>

namespace ombrix {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Paints an object over in one colour, keeping its opacity. An `amount` below 1 lets its own colours show through.
struct Tint {
    Color color = 0;
    double amount = 1;

    bool operator==(const Tint&) const = default;
};

}

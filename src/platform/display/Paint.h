#pragma once

#include "base/Geometry.h"
#include "platform/display/Color.h"

#include <vector>

namespace ombrix {

/// What a fill or a stroke is painted with: `0xFFFFFF`, `{ 0x000000, 0.7 }` or a gradient.
struct Paint {
    enum class Kind { Flat, Linear, Radial };

    struct Stop {
        /// From 0 to 1.
        double offset = 0;
        Color color = 0;
        double alpha = 1;
    };

    Paint(Color color, double alpha = 1)
        : stops { { 0, color, alpha } }
    {
    }

    static Paint linear(Point from, Point to, std::vector<Stop> stops)
    {
        return { Kind::Linear, from, to, std::move(stops) };
    }

    static Paint radial(Point center, double radius, std::vector<Stop> stops)
    {
        return { Kind::Radial, center, center + Point { radius, 0 }, std::move(stops) };
    }

    Kind kind = Kind::Flat;

    /// Where the offsets 0 and 1 lie.
    Point from;
    Point to;
    std::vector<Stop> stops;

private:
    Paint(Kind kind, Point from, Point to, std::vector<Stop> stops)
        : kind(kind)
        , from(from)
        , to(to)
        , stops(std::move(stops))
    {
    }
};

}

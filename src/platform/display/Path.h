#pragma once

#include "base/Geometry.h"

#include <vector>

namespace ombrix {

/// Equal wedges around the origin, as in a sunburst: the first from `start` degrees clockwise from the top and `sweep`
/// degrees wide, the others after it at equal steps around the circle.
struct Rays {
    double radius = 0;
    int count = 0;
    double start = 0;
    double sweep = 0;
};

/// An outline. Where its closed pieces overlap they add up, unless they run in opposite directions.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };

    struct Segment {
        Verb verb;
        Point to = {};
        Point control1 = {};
        Point control2 = {};
    };

    static Path rect(const Rect& rect);
    static Path roundRect(const Rect& rect, double radius) { return roundRect(rect, radius, radius); }
    static Path roundRect(const Rect& rect, double topRadius, double bottomRadius);
    static Path ellipse(const Rect& rect);
    static Path circle(Point center, double radius);
    static Path polygon(const std::vector<Point>& corners);
    /// Part of a circle around the origin, in degrees clockwise from the top. A wedge is closed through the centre.
    static Path arc(double radius, double start, double sweep, bool wedge);
    static Path rays(const Rays& rays);

    Path& moveTo(Point to) { return add({ Verb::Move, to }); }
    Path& lineTo(Point to) { return add({ Verb::Line, to }); }
    Path& quadTo(Point control, Point to);
    Path& cubicTo(Point control1, Point control2, Point to) { return add({ Verb::Curve, to, control1, control2 }); }
    Path& close() { return add({ Verb::Close }); }
    /// Continues from `from` around `center` by `sweep` radians, clockwise where positive, with one curve for each
    /// quarter of a circle.
    Path& arcAround(Point center, Point from, double sweep);

    const std::vector<Segment>& segments() const { return _segments; }

private:
    Path& add(const Segment& segment);
    Path& addArc(double radius, double start, double sweep, bool wedge);

    /// A quarter of an ellipse that cuts off `corner`.
    Path& roundCorner(Point corner, Point to);
    Point pen() const { return _segments.empty() ? Point() : _segments.back().to; }

    std::vector<Segment> _segments;
};

}

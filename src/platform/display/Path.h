#pragma once

#include "base/Geometry.h"

#include <vector>

namespace ombrix {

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

    Path& moveTo(Point to) { return add({ Verb::Move, to }); }
    Path& lineTo(Point to) { return add({ Verb::Line, to }); }
    Path& quadTo(Point control, Point to);
    Path& cubicTo(Point control1, Point control2, Point to) { return add({ Verb::Curve, to, control1, control2 }); }
    Path& close() { return add({ Verb::Close }); }

    const std::vector<Segment>& segments() const { return _segments; }

private:
    Path& add(const Segment& segment);

    /// A quarter of an ellipse that cuts off `corner`.
    Path& roundCorner(Point corner, Point to);
    Point pen() const { return _segments.empty() ? Point() : _segments.back().to; }

    std::vector<Segment> _segments;
};

}

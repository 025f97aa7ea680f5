/*
 * Builds outlines as a list of move, line, curve and close segments, all stored through add(). The
 * curves are all cubic: corners, ellipses, quadratic curves and arcs are converted to that form
 * first. quadTo() and roundCorner() work from pen(), the end of the last segment, which is the
 * origin in an empty path and after close(), so a new piece needs its moveTo() first.
 */
#include "platform/display/Path.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <tuple>

namespace ombrix {

namespace {

/// How far towards the corner the control points lie for a curve to pass as a quarter of a circle.
constexpr double CIRCLE_PULL = 0.5522847498;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

using Vector = std::complex<double>;
// Multiplying by this turns a vector by 90 degrees: (1, 0) becomes (0, 1), which is clockwise
// where y grows downwards.
constexpr Vector QUARTER_TURN { 0, 1 };

Vector toVector(Point point)
{
    return { point.x, point.y };
}

Point toPoint(Vector vector)
{
    return { vector.real(), vector.imag() };
}

Point between(Point from, Point to, double fraction)
{
    return from + (to - from) * fraction;
}

}

Path Path::rect(const Rect& rect)
{
    return polygon(
        { rect.topLeft(), { rect.right(), rect.y }, { rect.right(), rect.bottom() }, { rect.x, rect.bottom() } });
}

Path Path::roundRect(const Rect& rect, double topRadius, double bottomRadius)
{
    // Shrinks both radii by one factor if together they are taller than the rectangle: a height of
    // 30 with radii 40 and 20 gives 0.5, so 20 and 10.
    const double fit = std::min(1.0, rect.height / (topRadius + bottomRadius));
    // No radius may pass half the width, or the left and right corners would cross.
    const double upper = std::min(topRadius * fit, rect.width / 2);
    const double lower = std::min(bottomRadius * fit, rect.width / 2);
    const auto [left, top, right, bottom] = std::tuple(rect.x, rect.y, rect.right(), rect.bottom());
    return Path()
        .moveTo({ left, top + upper })
        .roundCorner({ left, top }, { left + upper, top })
        .lineTo({ right - upper, top })
        .roundCorner({ right, top }, { right, top + upper })
        .lineTo({ right, bottom - lower })
        .roundCorner({ right, bottom }, { right - lower, bottom })
        .lineTo({ left + lower, bottom })
        .roundCorner({ left, bottom }, { left, bottom - lower })
        .close();
}

Path Path::ellipse(const Rect& rect)
{
    const auto center = rect.center();
    return Path()
        .moveTo({ rect.x, center.y })
        .roundCorner(rect.topLeft(), { center.x, rect.y })
        .roundCorner({ rect.right(), rect.y }, { rect.right(), center.y })
        .roundCorner({ rect.right(), rect.bottom() }, { center.x, rect.bottom() })
        .roundCorner({ rect.x, rect.bottom() }, { rect.x, center.y })
        .close();
}

Path Path::circle(Point center, double radius)
{
    return ellipse(Rect { center.x, center.y, 0, 0 }.inflated(radius));
}

Path Path::polygon(const std::vector<Point>& corners)
{
    Path path;
    // The first corner finds the path still empty and so becomes the move.
    for (const auto corner : corners)
        path.add({ path._segments.empty() ? Verb::Move : Verb::Line, corner });
    return path.close();
}

Path Path::arc(double radius, double start, double sweep, bool wedge)
{
    return Path().addArc(radius, start, sweep, wedge);
}

Path Path::rays(const Rays& rays)
{
    Path path;
    // Four rays from 10 degrees start at 10, 100, 190 and 280. A count of 0 gives an empty path
    // without dividing by it.
    for (int ray = 0; ray < rays.count; ++ray)
        path.addArc(rays.radius, rays.start + ray * 360.0 / rays.count, rays.sweep, true);
    return path;
}

Path& Path::addArc(double radius, double start, double sweep, bool wedge)
{
    if (sweep == 0)
        return *this;
    // std::polar() measures from the x axis, so the division turns 0 degrees to the top: radius 10
    // at 0 degrees gives (0, -10), at 90 degrees (10, 0).
    const auto from = toPoint(std::polar(radius, start * RADIANS_PER_DEGREE) / QUARTER_TURN);
    moveTo(from);
    arcAround({}, from, sweep * RADIANS_PER_DEGREE);
    if (wedge) {
        lineTo({ 0, 0 });
        close();
    }
    return *this;
}

// Stores no start point, so the pen must already stand at `from`.
Path& Path::arcAround(Point center, Point from, double sweep)
{
    // 200 degrees make three pieces of about 66.7 each. At least one piece keeps the divisions
    // below defined.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / (std::numbers::pi / 2))));
    // The length of a control arm for a piece of angle a is 4/3 tan(a/4) of the radius, about
    // 0.5523 for a quarter. Its sign follows the sweep, so anticlockwise arcs work too.
    const Vector handle = QUARTER_TURN * (4.0 / 3 * std::tan(sweep / pieces / 4));
    Vector spoke = toVector(from) - toVector(center);
    for (int piece = 0; piece < pieces; ++piece) {
        const Vector next = spoke * std::polar(1.0, sweep / pieces);
        cubicTo(toPoint(toVector(center) + spoke + spoke * handle), toPoint(toVector(center) + next - next * handle),
            toPoint(toVector(center) + next));
        spoke = next;
    }
    return *this;
}

Path& Path::quadTo(Point control, Point to)
{
    // A quadratic curve is the cubic one whose controls lie two thirds of the way from each end to
    // its control: from (0, 0) by (3, 0) to (3, 3) they are (2, 0) and (3, 1).
    return cubicTo(between(pen(), control, 2.0 / 3), between(to, control, 2.0 / 3), to);
}

Path& Path::roundCorner(Point corner, Point to)
{
    return cubicTo(between(pen(), corner, CIRCLE_PULL), between(to, corner, CIRCLE_PULL), to);
}

Path& Path::add(const Segment& segment)
{
    _segments.push_back(segment);
    return *this;
}

}

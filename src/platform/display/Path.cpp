#include "platform/display/Path.h"

#include <algorithm>
#include <tuple>

namespace ombrix {

namespace {

/// How far towards the corner the control points lie for a curve to pass as a quarter of a circle.
constexpr double CIRCLE_PULL = 0.5522847498;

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
    const double fit = std::min(1.0, rect.height / (topRadius + bottomRadius));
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
    for (const auto corner : corners)
        path.add({ path._segments.empty() ? Verb::Move : Verb::Line, corner });
    return path.close();
}

Path& Path::quadTo(Point control, Point to)
{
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

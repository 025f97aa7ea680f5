/*
 * Converts the display code's paths and colours to Qt's, and brings Qt's rectangles to whole
 * pixels or recognises them in paths.
 */
#include "platform/qt/QtGeometry.h"

namespace ombrix {

namespace {

/// Far beyond any screen, and well within an int.
constexpr double FARTHEST_PIXEL = 1e8;

}

QPainterPath toQt(const Path& path)
{
    QPainterPath result;
    // Qt's default, odd-even, would leave holes where parts of a path wound the same way overlap.
    result.setFillRule(Qt::WindingFill);
    for (const auto& segment : path.segments()) {
        switch (segment.verb) {
        case Path::Verb::Move:
            result.moveTo(toQt(segment.to));
            break;
        case Path::Verb::Line:
            result.lineTo(toQt(segment.to));
            break;
        case Path::Verb::Curve:
            result.cubicTo(toQt(segment.control1), toQt(segment.control2), toQt(segment.to));
            break;
        case Path::Verb::Close:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

QColor toQColor(Color color, double alpha)
{
    QColor result(color);
    // The opacity comes from the argument alone and replaces any that the colour had.
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QRect toPixels(const QRectF& rect)
{
    const auto nearest = [](double edge) {
        // Limited before the cast, which is undefined for values outside an int. Halves go up on
        // both sides of zero, so -0.5 becomes 0 and 0.5 becomes 1.
        return static_cast<int>(std::floor(std::fmax(-FARTHEST_PIXEL, std::fmin(edge, FARTHEST_PIXEL)) + 0.5));
    };
    // QRect's second corner is its last pixel: edges 0.4 and 2.6 become 0 and 3, which is pixels 0
    // to 2.
    return { QPoint(nearest(rect.left()), nearest(rect.top())),
        QPoint(nearest(rect.right()) - 1, nearest(rect.bottom()) - 1) };
}

std::optional<QRectF> asRectangle(const QPainterPath& path)
{
    constexpr int CLOSED_RECTANGLE_POINTS = 5;
    // A move and four lines, the last of them back to the start; closeSubpath() adds that line
    // where it is lacking.
    if (path.elementCount() != CLOSED_RECTANGLE_POINTS || QPointF(path.elementAt(0)) != path.currentPosition())
        return std::nullopt;
    for (int index = 1; index < CLOSED_RECTANGLE_POINTS; ++index) {
        const auto from = path.elementAt(index - 1);
        const auto to = path.elementAt(index);
        // A side that changes both x and y is slanted, as in a turned rectangle.
        if (!to.isLineTo() || (from.x != to.x && from.y != to.y))
            return std::nullopt;
    }
    return path.boundingRect();
}

}

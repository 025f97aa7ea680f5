/*
 * Turns paths and paints into figures of a Qt area and brush when they are added, so that painting
 * and hit testing only walk the finished list. Adding also updates the bounds and the largest
 * opaque rectangle, and both adding and clearing invalidate the owning object.
 */
#include "platform/display/Graphics.h"

#include "base/Lists.h"
#include "platform/display/DisplayObject.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtGeometry.h"

#include <QPainterPathStroker>

namespace ombrix {

namespace {

QBrush withStops(QGradient gradient, const Paint& paint)
{
    // Offsets are clamped because Qt ignores a gradient stop outside 0 to 1.
    for (const auto& stop : paint.stops)
        gradient.setColorAt(std::clamp(stop.offset, 0.0, 1.0), toQColor(stop.color, stop.alpha));
    return gradient;
}

QBrush toBrush(const Paint& paint)
{
    // Also catches a paint without stops, so the flat case below has a first stop to read.
    if (std::ranges::none_of(paint.stops, [](const auto& stop) { return stop.alpha > 0; }))
        return Qt::NoBrush;
    if (paint.kind == Paint::Kind::Linear)
        return withStops(QLinearGradient(toQt(paint.from), toQt(paint.to)), paint);
    if (paint.kind == Paint::Kind::Radial)
        return withStops(QRadialGradient(toQt(paint.from), (paint.to - paint.from).length()), paint);
    return toQColor(paint.stops.front().color, paint.stops.front().alpha);
}

}

/// An area and what fills it. A stroke is turned into the area that it covers, once.
struct Graphics::Figure {
    QPainterPath area;
    QBrush brush;

    /// Empty for a stroke, which is no part of a mask.
    Path outline;
    // This and isRectangle are computed from the area, so they must stay declared after it.
    QRectF bounds = area.boundingRect();
    bool isRectangle = asRectangle(area).has_value();
    std::optional<Rays> rays = std::nullopt;
};

Graphics& Graphics::clear()
{
    _figures.clear();
    _bounds = {};
    _opaqueArea = {};
    _object.invalidate();
    return *this;
}

Graphics& Graphics::fill(const Path& path, const Paint& paint)
{
    return add({ toQt(path), toBrush(paint), path });
}

Graphics& Graphics::fillRays(const Rays& rays, const Paint& paint)
{
    const auto outline = Path::rays(rays);
    Figure figure { toQt(outline), toBrush(paint), outline };
    // Only a flat colour takes the canvas's route for rays; with a gradient, rays stays empty and
    // paint() fills the area as a path.
    if (paint.kind == Paint::Kind::Flat)
        figure.rays = rays;
    return add(std::move(figure));
}

Graphics& Graphics::stroke(const Path& path, const Paint& paint, double thickness)
{
    // Only the shape of the stroke is taken from this pen; its black is never painted.
    const QPainterPathStroker stroker(QPen(Qt::black, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return add({ stroker.createStroke(toQt(path)), toBrush(paint) });
}

Graphics& Graphics::add(Figure figure)
{
    _bounds = _bounds.united(fromQt(figure.bounds));
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    // A gradient has another brush style and does not count. An opaque 640 by 100 rectangle
    // (64000) replaces one of 100 by 100 (10000); on a tie the earlier one stays.
    if (figure.isRectangle && figure.brush.style() == Qt::SolidPattern && figure.brush.color().alpha() == 255
        && area(fromQt(figure.bounds)) > area(_opaqueArea))
        _opaqueArea = fromQt(figure.bounds);
    _figures.push_back(std::make_shared<Figure>(std::move(figure)));
    _object.invalidate();
    return *this;
}

bool Graphics::contains(Point point) const
{
    // The bounds are a cheap first test, and the whole answer for an upright rectangle.
    return std::ranges::any_of(_figures, [&](const auto& figure) {
        return fromQt(figure->bounds).contains(point) && (figure->isRectangle || figure->area.contains(toQt(point)));
    });
}

std::vector<Path> Graphics::outlines() const
{
    // Keeps one entry per figure, with an empty path for each stroke.
    return mapped(_figures, &Figure::outline);
}

void Graphics::paint(Canvas& canvas) const
{
    for (const auto& figure : _figures) {
        // Such a figure stays in the list for its bounds and hits, but has nothing to draw.
        if (figure->brush.style() == Qt::NoBrush)
            continue;
        if (figure->isRectangle)
            canvas.fillRect(figure->bounds, figure->brush);
        else if (figure->rays)
            canvas.fillRays(*figure->rays, figure->brush, figure->area);
        else
            canvas.fillPath(figure->area, figure->brush);
    }
}

}

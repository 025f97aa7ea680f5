#include "platform/qt/Canvas.h"

#include "platform/qt/Blending.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/TurnedPixels.h"

#include <array>
#include <cstring>
#include <numbers>

namespace ombrix {

namespace {

/// Qt's raster engine smooths the edges of a tall shape several times more slowly than those of the same shape cut
/// into bands of this many rows: one with long slanting edges, such as a ray, costs it six times as much.
constexpr int BAND_ROWS = 16;
/// Below this much width and height together, a shape is smoothed as fast whole, and cutting it costs more.
constexpr double LEAST_BANDED_SPAN = 160;
constexpr double FLATTENING = 2;

/// Near their centre, where the rays' edges come within a pixel of one another, the share of a pixel that a ray covers
/// is worked out from the pixel cut by both edges. Rays or gaps so thin that this centre would be wider than this are
/// filled as outlines.
constexpr double WIDEST_CENTRE = 48;

/// The directions of a ray's edges on the device, as unit vectors.
struct RayEdges {
    QPointF first;
    QPointF last;
};

/// A range of distances from the rays' centre along a row, empty when `from > to`.
struct Span {
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();

    Span operator&(const Span& other) const { return { std::max(from, other.from), std::min(to, other.to) }; }
};

/// Where `slope * x + offset` is at least `least`.
Span atLeast(double slope, double offset, double least)
{
    if (slope > 0)
        return { (least - offset) / slope, Span().to };
    if (slope < 0)
        return { Span().from, (least - offset) / slope };
    return offset >= least ? Span() : Span { 1, 0 };
}

/// The share of a pixel on the inner side of a straight edge, whose middle lies `distance` inside it, for an edge whose
/// unit normal is (`along`, `across`), each taken positive.
double coverage(double distance, double along, double across)
{
    const double wider = std::max(along, across);
    const double narrower = std::min(along, across);
    const double reach = (wider + narrower) / 2;
    const double depth = std::abs(distance);
    double share = 1;
    if (depth < (wider - narrower) / 2)
        share = 0.5 + depth / wider;
    else if (depth < reach)
        share = 1 - (reach - depth) * (reach - depth) / (2 * wider * narrower);
    return distance >= 0 ? share : 1 - share;
}

double coverage(double distance, QPointF normal)
{
    return coverage(distance, std::abs(normal.x()), std::abs(normal.y()));
}

/// The area of the pixel around (`x`, `y`) on the inner sides of two edges through the origin, given by their inward
/// unit normals.
double coveredArea(double x, double y, QPointF first, QPointF last)
{
    std::vector<QPointF> corners { { x - 0.5, y - 0.5 }, { x + 0.5, y - 0.5 }, { x + 0.5, y + 0.5 },
        { x - 0.5, y + 0.5 } };
    for (const auto normal : { first, last }) {
        const auto distance = [&](double x, double y) { return normal.x() * x + normal.y() * y; };
        std::vector<QPointF> kept;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const auto from = corners[index];
            const auto to = corners[(index + 1) % corners.size()];
            const double fromDistance = distance(from.x(), from.y());
            const double toDistance = distance(to.x(), to.y());
            if (fromDistance >= 0)
                kept.push_back(from);
            if ((fromDistance >= 0) != (toDistance >= 0))
                kept.push_back(from + (to - from) * (fromDistance / (fromDistance - toDistance)));
        }
        corners = std::move(kept);
    }
    double twice = 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const auto from = corners[index];
        const auto to = corners[(index + 1) % corners.size()];
        twice += from.x() * to.y() - to.x() * from.y();
    }
    return std::abs(twice) / 2;
}

/// The colour at a share of its coverage, premultiplied as it is.
QRgb covering(QRgb color, double share)
{
    const auto weight = static_cast<unsigned>(share * 256 + 0.5);
    const auto part = [&](unsigned channel) { return (channel * weight) >> 8; };
    return qRgba(part(qRed(color)), part(qGreen(color)), part(qBlue(color)), part(qAlpha(color)));
}

/// A ray's pixels on one row: those it touches, and within them those it covers whole, none when `fullFrom > fullTo`.
struct RaySpan {
    const RayEdges* ray;
    int from;
    int to;
    int fullFrom;
    int fullTo;
};

/// Four pixels' channels, and the same widened so that their products fit.
using FourPixels = std::uint8_t __attribute__((vector_size(16)));
using WideFourPixels = std::uint16_t __attribute__((vector_size(32)));

/// A run of pixels under one colour, four at a time on the processor's vector unit.
void blendColor(QRgb* pixels, int count, QRgb color)
{
    const unsigned rest = 255 - qAlpha(color);
    int index = 0;
    if (count >= 4) {
        const std::array<QRgb, 4> colors { color, color, color, color };
        FourPixels colorBytes;
        std::memcpy(&colorBytes, colors.data(), sizeof colorBytes);
        const WideFourPixels weight = WideFourPixels {} + static_cast<std::uint16_t>(rest);
        for (; index + 4 <= count; index += 4) {
            FourPixels bytes;
            std::memcpy(&bytes, pixels + index, sizeof bytes);
            WideFourPixels product = __builtin_convertvector(bytes, WideFourPixels) * weight;
            product = (product + (product >> 8) + 0x80) >> 8;
            const FourPixels blended = __builtin_convertvector(product, FourPixels) + colorBytes;
            std::memcpy(pixels + index, &blended, sizeof blended);
        }
    }
    for (; index < count; ++index)
        pixels[index] = color + byteMultiplied(pixels[index], rest);
}

/// A turn, a scale the same along both axes, a mirror and a move, and nothing else.
bool keepsShapes(const QTransform& transform)
{
    const double scale = std::hypot(transform.m11(), transform.m12());
    const double tolerance = 1e-9 * scale;
    return transform.type() <= QTransform::TxShear && scale > 0
        && std::abs(std::hypot(transform.m21(), transform.m22()) - scale) <= tolerance
        && std::abs(transform.m11() * transform.m21() + transform.m12() * transform.m22()) <= tolerance * scale;
}

/// A picture to fill and draw at once, one for each thread that paints.
QImage& scratch(QSize size)
{
    thread_local QImage image;
    if (image.width() < size.width() || image.height() < size.height())
        image = QImage(size.expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
    return image;
}

/// The part of the polygon on one side of a line across or along the rows, which keeps the winding of every point on
/// that side, and so the fill whatever its rule.
template<bool alongRows>
QPolygonF cut(const QPolygonF& polygon, double at, bool keepsBeyond)
{
    const auto coordinate = [](QPointF point) { return alongRows ? point.y() : point.x(); };
    const auto keeps = [&](QPointF point) { return keepsBeyond ? coordinate(point) >= at : coordinate(point) <= at; };
    QPolygonF kept;
    kept.reserve(polygon.size() + 2);
    for (qsizetype index = 0; index < polygon.size(); ++index) {
        const auto from = polygon[index];
        const auto to = polygon[(index + 1) % polygon.size()];
        if (keeps(from))
            kept << from;
        if (keeps(from) != keeps(to)) {
            const double share = (at - coordinate(from)) / (coordinate(to) - coordinate(from));
            const auto crossing = from + (to - from) * share;
            kept << (alongRows ? QPointF(crossing.x(), at) : QPointF(at, crossing.y()));
        }
    }
    return kept;
}

QPolygonF within(const QPolygonF& polygon, const QRectF& area)
{
    return cut<true>(
        cut<true>(cut<false>(cut<false>(polygon, area.left(), true), area.right(), false), area.top(), true),
        area.bottom(), false);
}

}

double Canvas::resolution() const
{
    const auto transform = _painter.deviceTransform();
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

std::optional<QRectF> Canvas::snapped(const QRectF& rect) const
{
    const auto toDevice = _painter.deviceTransform();
    const auto area = toDevice.mapRect(rect);
    if (toDevice.type() > QTransform::TxScale || area.width() < 1 || area.height() < 1)
        return std::nullopt;
    return toDevice.inverted().mapRect(QRectF(toPixels(area)));
}

void Canvas::fillRect(const QRectF& rect, const QBrush& brush)
{
    const auto upright = snapped(rect);
    _painter.setRenderHint(QPainter::Antialiasing, !upright);
    _painter.fillRect(upright.value_or(rect), brush);
    _painter.setRenderHint(QPainter::Antialiasing);
}

QRectF Canvas::reach() const
{
    const auto* device = _painter.device();
    QRectF area(0, 0, device->width(), device->height());
    if (_painter.hasClipping())
        area &= _painter.combinedTransform().mapRect(_painter.clipBoundingRect());
    return area;
}

void Canvas::fillPath(const QPainterPath& path, const QBrush& brush)
{
    const auto toDevice = _painter.combinedTransform();
    // A pixel's worth beyond the reach, so that the pixels at its edge are smoothed as they would be whole.
    const auto area = (toDevice.mapRect(path.controlPointRect()) & reach()).adjusted(-1, -1, 1, 1);
    if (area.height() <= 2 * BAND_ROWS || area.width() + area.height() < LEAST_BANDED_SPAN) {
        _painter.fillPath(path, brush);
        return;
    }

    // Bands that meet on whole rows share no pixel, so they leave no seam. Curves are flattened as finely as the
    // engine flattens them, which is twice as finely as toSubpathPolygons() would.
    struct Piece {
        QPolygonF outline;
        QRectF bounds;
    };
    std::vector<Piece> pieces;
    const auto back = QTransform::fromScale(1 / FLATTENING, 1 / FLATTENING);
    for (const auto& polygon : path.toSubpathPolygons(toDevice * QTransform::fromScale(FLATTENING, FLATTENING))) {
        if (auto outline = within(back.map(polygon), area); outline.size() > 2)
            pieces.push_back({ outline, outline.boundingRect() });
    }
    const auto world = _painter.worldTransform();
    auto inDevice = brush;
    inDevice.setTransform(brush.transform() * world);
    _painter.setWorldTransform(QTransform());
    for (double top = std::floor(area.top()); top < area.bottom(); top += BAND_ROWS) {
        QPainterPath band;
        band.setFillRule(path.fillRule());
        for (const auto& [outline, bounds] : pieces) {
            if (bounds.bottom() <= top || bounds.top() >= top + BAND_ROWS)
                continue;
            if (const auto part = cut<true>(cut<true>(outline, top, true), top + BAND_ROWS, false); part.size() > 2)
                band.addPolygon(part);
        }
        if (!band.isEmpty())
            _painter.fillPath(band, inDevice);
    }
    _painter.setWorldTransform(world);
}

void Canvas::fillRays(const Rays& rays, const QBrush& brush, const QPainterPath& outline)
{
    const auto toDevice = _painter.combinedTransform();
    const double step = 2 * std::numbers::pi / std::max(rays.count, 1);
    const double sweep = rays.sweep * std::numbers::pi / 180;
    const double narrowest = std::min(sweep, step - sweep);
    const double centre = 1 / std::sin(std::max(narrowest, 1e-6) / 2) + 1;
    if (rays.count < 1 || narrowest <= 0 || sweep >= std::numbers::pi || centre > WIDEST_CENTRE
        || brush.style() != Qt::SolidPattern || !keepsShapes(toDevice)
        || _painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        fillPath(outline, brush);
        return;
    }
    const QRgb color = qPremultiply(brush.color().rgba());
    if (qAlpha(color) == 0)
        return;

    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    const double radius = rays.radius * scale;
    if (radius < centre + 2) {
        fillPath(outline, brush);
        return;
    }
    const QPointF middle = toDevice.map(QPointF());
    auto area = QRectF(middle - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                    .adjusted(-1, -1, 1, 1)
                    .toAlignedRect()
        & reach().toAlignedRect();
    if (area.isEmpty())
        return;

    // Distances are measured clockwise on the device, which a mirror turns about.
    const double inward = toDevice.determinant() > 0 ? 1 : -1;
    const auto direction = [&](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return (toDevice.map(QPointF(std::sin(angle), -std::cos(angle))) - middle) / scale;
    };
    std::vector<RayEdges> edges;
    for (int ray = 0; ray < rays.count; ++ray) {
        const double start = rays.start + ray * 360.0 / rays.count;
        edges.push_back({ direction(start), direction(start + rays.sweep) });
    }
    // The inward normals of a ray's edges.
    const auto firstNormal = [&](const RayEdges& ray) { return QPointF(-ray.first.y(), ray.first.x()) * inward; };
    const auto lastNormal = [&](const RayEdges& ray) { return QPointF(ray.last.y(), -ray.last.x()) * inward; };

    // Where nothing lies between the rays and the device's pixels, the rays are blended straight onto them, row by
    // row, and the pixels between them are left alone; otherwise they are filled into a picture, which is then drawn.
    const auto target = pixelsToBlend(area);
    if (area.isEmpty())
        return;
    // Beyond this distance from the centre, the pixels that one ray touches on a row are more than a pixel away from
    // those of any other, so that each is covered by one ray at most.
    const double apart = centre + 2;
    // Into `row` go the rays where they may share pixels, and on a picture all of them.
    const auto fillRow = [&](int top, QRgb* row, std::vector<RaySpan>& spans) {
        // Pixels are measured from their middles.
        const double y = area.top() + top + 0.5 - middle.y();
        const double reached = (radius + 0.5) * (radius + 0.5) - y * y;
        if (!target)
            std::fill_n(row, area.width(), 0);
        if (reached <= 0)
            return;
        const double filled = (radius - 0.5) * (radius - 0.5) - y * y;
        const Span chord { -std::sqrt(reached), std::sqrt(reached) };
        const Span fullChord = filled > 0 ? Span { -std::sqrt(filled), std::sqrt(filled) } : Span { 1, 0 };
        const double left = area.left() + 0.5 - middle.x();
        const auto firstPixel = [&](double x) { return std::max(0, static_cast<int>(std::ceil(x - left))); };
        const auto lastPixel
            = [&](double x) { return static_cast<int>(std::min<double>(area.width() - 1, std::floor(x - left))); };
        const auto edgeShare = [&](const RayEdges& ray, int column) {
            const double x = left + column;
            const auto first = firstNormal(ray);
            const auto last = lastNormal(ray);
            if (x * x + y * y < centre * centre)
                return coveredArea(x, y, first, last);
            double share = coverage(first.x() * x + first.y() * y, first) * coverage(last.x() * x + last.y() * y, last);
            if (!(x >= fullChord.from && x <= fullChord.to)) {
                const double distance = std::hypot(x, y);
                share *= coverage(radius - distance, { x / distance, y / distance });
            }
            return share;
        };

        spans.clear();
        for (const auto& ray : edges) {
            const double firstSlope = -inward * ray.first.y();
            const double firstOffset = inward * ray.first.x() * y;
            const double lastSlope = inward * ray.last.y();
            const double lastOffset = -inward * ray.last.x() * y;
            const auto reach = atLeast(firstSlope, firstOffset, -0.5) & atLeast(lastSlope, lastOffset, -0.5) & chord;
            const int from = firstPixel(reach.from);
            const int to = lastPixel(reach.to);
            if (from > to)
                continue;
            const auto inside = atLeast(firstSlope, firstOffset, 0.5) & atLeast(lastSlope, lastOffset, 0.5) & fullChord;
            const int fullFrom = std::max(from, firstPixel(inside.from));
            const int fullTo = std::min(to, lastPixel(inside.to));
            if (fullFrom > fullTo)
                spans.push_back({ &ray, from, to, to + 1, to });
            else
                spans.push_back({ &ray, from, to, fullFrom, fullTo });
        }

        if (target && std::abs(y) >= apart) {
            auto* pixels = target->row(area.top() + top) + area.left();
            for (const auto& span : spans) {
                const auto edgePixel = [&](int column) {
                    if (const double share = edgeShare(*span.ray, column); share > 0)
                        blendPixel(pixels[column], covering(color, share));
                };
                for (int column = span.from; column < span.fullFrom; ++column)
                    edgePixel(column);
                if (span.fullFrom <= span.fullTo)
                    blendColor(pixels + span.fullFrom, span.fullTo - span.fullFrom + 1, color);
                for (int column = std::max(span.fullFrom, span.fullTo + 1); column <= span.to; ++column)
                    edgePixel(column);
            }
            return;
        }

        const auto edgePixel = [&](const RayEdges& ray, int column) {
            double share = edgeShare(ray, column);
            if (share <= 0)
                return;
            // Where rays meet, what each covers adds up.
            if (row[column])
                share = std::min(1.0, share + static_cast<double>(qAlpha(row[column])) / qAlpha(color));
            row[column] = covering(color, share);
        };
        int leftmost = area.width();
        int rightmost = -1;
        for (const auto& span : spans) {
            leftmost = std::min(leftmost, span.from);
            rightmost = std::max(rightmost, span.to);
            for (int column = span.from; column < span.fullFrom; ++column)
                edgePixel(*span.ray, column);
            if (span.fullFrom <= span.fullTo)
                std::fill(row + span.fullFrom, row + span.fullTo + 1, color);
            for (int column = std::max(span.fullFrom, span.fullTo + 1); column <= span.to; ++column)
                edgePixel(*span.ray, column);
        }
        if (target && leftmost <= rightmost) {
            auto* pixels = target->row(area.top() + top) + area.left();
            for (int column = leftmost; column <= rightmost; ++column)
                blendPixel(pixels[column], std::exchange(row[column], 0));
        }
    };

    if (!target) {
        auto& image = scratch(area.size());
        std::vector<RaySpan> spans;
        for (int top = 0; top < area.height(); ++top)
            fillRow(top, reinterpret_cast<QRgb*>(image.scanLine(top)), spans);
        const auto world = _painter.worldTransform();
        _painter.setWorldTransform(QTransform());
        _painter.drawImage(area.topLeft(), image, QRect(QPoint(), area.size()));
        _painter.setWorldTransform(world);
        return;
    }

    std::vector<QRgb> row(area.width(), 0);
    std::vector<RaySpan> spans;
    spans.reserve(edges.size());
    for (int top = 0; top < area.height(); ++top)
        fillRow(top, row.data(), spans);
}

std::optional<Canvas::Pixels> Canvas::pixelsToBlend(QRect& area) const
{
    auto* device = _painter.device();
    if (device->devType() != QInternal::Image || _painter.opacity() < 1)
        return std::nullopt;
    const auto& image = *static_cast<const QImage*>(device);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    // Only a clip of whole pixels in one upright rectangle is simple enough to keep to by hand.
    const auto world = _painter.worldTransform();
    _painter.setWorldTransform(QTransform());
    const bool isOnPixels = _painter.deviceTransform().isIdentity();
    const auto clip = isOnPixels && _painter.hasClipping() ? _painter.clipRegion() : QRegion(image.rect());
    _painter.setWorldTransform(world);
    if (!isOnPixels || clip.rectCount() != 1)
        return std::nullopt;
    area &= clip.boundingRect() & image.rect();
    // The bits that the engine paints into, which a copy of the image may share but no longer detaches from.
    return Pixels { const_cast<uchar*>(image.constBits()), image.bytesPerLine() };
}

bool Canvas::drawScaled(const QRect& area, const QImage& image)
{
    auto* device = _painter.device();
    const auto isSampled = [](const QImage& picture) {
        return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied;
    };
    // A faded picture is blended pixel by pixel, which the engine does faster.
    if (area.size() == image.size() || _painter.opacity() < 1 || device->devType() != QInternal::Image
        || !isSampled(image) || !isSampled(*static_cast<const QImage*>(device))
        || _painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || !_painter.testRenderHint(QPainter::SmoothPixmapTransform))
        return false;
    const auto& pixels = *static_cast<const QImage*>(device);
    const auto world = _painter.worldTransform();
    _painter.setWorldTransform(QTransform());
    const bool isOnPixels = _painter.deviceTransform().isIdentity();
    const auto clip = _painter.hasClipping() ? _painter.clipRegion() : QRegion(pixels.rect());
    _painter.setWorldTransform(world);
    if (!isOnPixels)
        return false;

    // A picture over the engine's bits, which a copy of the device may share but no longer detaches from.
    QImage onto(const_cast<uchar*>(pixels.constBits()), pixels.width(), pixels.height(), pixels.bytesPerLine(),
        pixels.format());
    const auto toDevice = QTransform::fromScale(static_cast<double>(area.width()) / image.width(),
                              static_cast<double>(area.height()) / image.height())
        * QTransform::fromTranslate(area.x(), area.y());
    for (const auto& rect : clip& area)
        drawTurnedPixels(image, toDevice, onto, rect, 1, Beyond::Edge);
    return true;
}

void Canvas::drawImage(const QRectF& target, const QImage& image)
{
    const auto upright = snapped(target);
    // A picture scaled onto whole pixels is sampled by hand, as the engine's smooth scaling costs twice as much.
    if (upright && drawScaled(_painter.deviceTransform().mapRect(*upright).toRect(), image))
        return;
    _painter.setRenderHint(QPainter::Antialiasing, !upright);
    _painter.drawImage(upright.value_or(target), image);
    _painter.setRenderHint(QPainter::Antialiasing);
}

}

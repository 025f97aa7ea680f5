#include "platform/qt/RayRasteriser.h"

#include "platform/qt/Blending.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ombrix {

namespace {

/// Near their centre, where the rays' edges come within a pixel of one another, the share of a pixel that a ray covers
/// is worked out from the pixel cut by both edges. Rays or gaps so thin that this centre would be wider than this are
/// filled as outlines.
constexpr double WIDEST_CENTRE = 48;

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

/// A turn, a scale the same along both axes, a mirror and a move, and nothing else.
bool keepsShapes(const QTransform& transform)
{
    const double scale = std::hypot(transform.m11(), transform.m12());
    const double tolerance = 1e-9 * scale;
    return transform.type() <= QTransform::TxShear && scale > 0
        && std::abs(std::hypot(transform.m21(), transform.m22()) - scale) <= tolerance
        && std::abs(transform.m11() * transform.m21() + transform.m12() * transform.m22()) <= tolerance * scale;
}

}

/// A row of the device's pixels within the area, measured from the rays' centre to the pixels' middles.
struct RayRasteriser::Row {
    double y;
    /// Of the area's first pixel.
    double left;
    int width;
    /// Where the rays reach on the row, and where they reach with the whole of a pixel.
    Span chord;
    Span fullChord;

    int firstPixel(double x) const { return std::max(0, static_cast<int>(std::ceil(x - left))); }
    int lastPixel(double x) const { return static_cast<int>(std::min<double>(width - 1, std::floor(x - left))); }
};

/// A ray's pixels on one row: those it touches, and within them those it covers whole, none when `fullFrom > fullTo`.
struct RayRasteriser::RaySpan {
    const RayEdges* ray;
    int from;
    int to;
    int fullFrom;
    int fullTo;
};

std::optional<RayRasteriser> RayRasteriser::make(const Rays& rays, const QTransform& toDevice, QRgb color)
{
    const double step = 2 * std::numbers::pi / std::max(rays.count, 1);
    const double sweep = rays.sweep * std::numbers::pi / 180;
    const double narrowest = std::min(sweep, step - sweep);
    const double centre = 1 / std::sin(std::max(narrowest, 1e-6) / 2) + 1;
    if (rays.count < 1 || narrowest <= 0 || sweep >= std::numbers::pi || centre > WIDEST_CENTRE
        || !keepsShapes(toDevice))
        return std::nullopt;
    const double radius = rays.radius * std::hypot(toDevice.m11(), toDevice.m12());
    if (radius < centre + 2)
        return std::nullopt;
    return RayRasteriser(rays, toDevice, color, radius, centre);
}

RayRasteriser::RayRasteriser(const Rays& rays, const QTransform& toDevice, QRgb color, double radius, double centre)
    : _color(color)
    , _middle(toDevice.map(QPointF()))
    , _radius(radius)
    , _centre(centre)
    , _inward(toDevice.determinant() > 0 ? 1 : -1)
{
    const double scale = std::hypot(toDevice.m11(), toDevice.m12());
    const auto direction = [&](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return (toDevice.map(QPointF(std::sin(angle), -std::cos(angle))) - _middle) / scale;
    };
    for (int ray = 0; ray < rays.count; ++ray) {
        const double start = rays.start + ray * 360.0 / rays.count;
        _edges.push_back({ direction(start), direction(start + rays.sweep) });
    }
}

QRect RayRasteriser::extent() const
{
    return QRectF(_middle - QPointF(_radius, _radius), QSizeF(2 * _radius, 2 * _radius))
        .adjusted(-1, -1, 1, 1)
        .toAlignedRect();
}

std::optional<RayRasteriser::Row> RayRasteriser::rowAt(int y, const QRect& area) const
{
    // Pixels are measured from their middles.
    const double down = y + 0.5 - _middle.y();
    const double reached = (_radius + 0.5) * (_radius + 0.5) - down * down;
    if (reached <= 0)
        return std::nullopt;
    const double filled = (_radius - 0.5) * (_radius - 0.5) - down * down;
    return Row {
        .y = down,
        .left = area.left() + 0.5 - _middle.x(),
        .width = area.width(),
        .chord = { -std::sqrt(reached), std::sqrt(reached) },
        .fullChord = filled > 0 ? Span { -std::sqrt(filled), std::sqrt(filled) } : Span { 1, 0 },
    };
}

void RayRasteriser::spansOn(const Row& row, std::vector<RaySpan>& spans) const
{
    spans.clear();
    const double y = row.y;
    for (const auto& ray : _edges) {
        const double firstSlope = -_inward * ray.first.y();
        const double firstOffset = _inward * ray.first.x() * y;
        const double lastSlope = _inward * ray.last.y();
        const double lastOffset = -_inward * ray.last.x() * y;
        const auto reach = atLeast(firstSlope, firstOffset, -0.5) & atLeast(lastSlope, lastOffset, -0.5) & row.chord;
        const int from = row.firstPixel(reach.from);
        const int to = row.lastPixel(reach.to);
        if (from > to)
            continue;
        const auto inside = atLeast(firstSlope, firstOffset, 0.5) & atLeast(lastSlope, lastOffset, 0.5) & row.fullChord;
        const int fullFrom = std::max(from, row.firstPixel(inside.from));
        const int fullTo = std::min(to, row.lastPixel(inside.to));
        if (fullFrom > fullTo)
            spans.push_back({ &ray, from, to, to + 1, to });
        else
            spans.push_back({ &ray, from, to, fullFrom, fullTo });
    }
}

double RayRasteriser::edgeShare(const RayEdges& ray, int column, const Row& row) const
{
    const double x = row.left + column;
    const double y = row.y;
    const auto first = firstNormal(ray);
    const auto last = lastNormal(ray);
    if (x * x + y * y < _centre * _centre)
        return coveredArea(x, y, first, last);
    double share = coverage(first.x() * x + first.y() * y, first) * coverage(last.x() * x + last.y() * y, last);
    if (!(x >= row.fullChord.from && x <= row.fullChord.to)) {
        const double distance = std::hypot(x, y);
        share *= coverage(_radius - distance, { x / distance, y / distance });
    }
    return share;
}

void RayRasteriser::blendApart(const Row& row, const std::vector<RaySpan>& spans, QRgb* pixels) const
{
    for (const auto& span : spans) {
        const auto edgePixel = [&](int column) {
            if (const double share = edgeShare(*span.ray, column, row); share > 0)
                blendPixel(pixels[column], covering(_color, share));
        };
        for (int column = span.from; column < span.fullFrom; ++column)
            edgePixel(column);
        if (span.fullFrom <= span.fullTo)
            blendColor(pixels + span.fullFrom, span.fullTo - span.fullFrom + 1, _color);
        for (int column = std::max(span.fullFrom, span.fullTo + 1); column <= span.to; ++column)
            edgePixel(column);
    }
}

std::pair<int, int> RayRasteriser::fillRow(const Row& row, const std::vector<RaySpan>& spans, QRgb* pixels) const
{
    const auto edgePixel = [&](const RayEdges& ray, int column) {
        double share = edgeShare(ray, column, row);
        if (share <= 0)
            return;
        // Where rays meet, what each covers adds up.
        if (pixels[column])
            share = std::min(1.0, share + static_cast<double>(qAlpha(pixels[column])) / qAlpha(_color));
        pixels[column] = covering(_color, share);
    };
    int leftmost = row.width;
    int rightmost = -1;
    for (const auto& span : spans) {
        leftmost = std::min(leftmost, span.from);
        rightmost = std::max(rightmost, span.to);
        for (int column = span.from; column < span.fullFrom; ++column)
            edgePixel(*span.ray, column);
        if (span.fullFrom <= span.fullTo)
            std::fill(pixels + span.fullFrom, pixels + span.fullTo + 1, _color);
        for (int column = std::max(span.fullFrom, span.fullTo + 1); column <= span.to; ++column)
            edgePixel(*span.ray, column);
    }
    return { leftmost, rightmost };
}

void RayRasteriser::blend(uchar* bits, qsizetype bytesPerLine, const QRect& area) const
{
    // Beyond this distance from the centre, the pixels that one ray touches on a row are more than a pixel away from
    // those of any other, so that each is covered by one ray at most. Nearer, the rays are filled into a row of their
    // own, which is then blended.
    const double apart = _centre + 2;
    std::vector<QRgb> shared(area.width(), 0);
    std::vector<RaySpan> spans;
    spans.reserve(_edges.size());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto row = rowAt(y, area);
        if (!row)
            continue;
        spansOn(*row, spans);
        auto* pixels = reinterpret_cast<QRgb*>(bits + y * bytesPerLine) + area.left();
        if (std::abs(row->y) >= apart) {
            blendApart(*row, spans, pixels);
            continue;
        }
        const auto [leftmost, rightmost] = fillRow(*row, spans, shared.data());
        for (int column = leftmost; column <= rightmost; ++column)
            blendPixel(pixels[column], std::exchange(shared[column], 0));
    }
}

void RayRasteriser::fill(QImage& picture, const QRect& area) const
{
    std::vector<RaySpan> spans;
    spans.reserve(_edges.size());
    for (int top = 0; top < area.height(); ++top) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(top));
        std::fill_n(pixels, area.width(), 0);
        if (const auto row = rowAt(area.top() + top, area)) {
            spansOn(*row, spans);
            fillRow(*row, spans, pixels);
        }
    }
}

}

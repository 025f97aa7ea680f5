#include "platform/qt/Canvas.h"

#include "platform/qt/Blending.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/RayRasteriser.h"
#include "platform/qt/TurnedPixels.h"

#include <memory>

namespace ombrix {

namespace {

/// Qt's raster engine smooths the edges of a tall shape several times more slowly than those of the same shape cut
/// into bands of this many rows: one with long slanting edges, such as a ray, costs it six times as much.
constexpr int BAND_ROWS = 16;
/// Below this much width and height together, a shape is smoothed as fast whole, and cutting it costs more.
constexpr double LEAST_BANDED_SPAN = 160;
constexpr double FLATTENING = 2;
/// The engine shares out a translucent fill of 96 runs of pixels or more. A ring of forty rows has ten runs to a row
/// and costs it twice its shares; a shape of fewer rows seldom reaches them, and costs it less than filling a picture
/// of its own and blending that.
constexpr int LEAST_SHARED_ROWS = 16;
/// Blending by shares costs by the pixels of the shape's box. The engine's bands of a larger shape, whose long edges
/// leave few runs to a band, seldom reach the runs that it shares out, and it blends them faster: a card's shadow costs
/// it a fourth of what its shares would. A ring's bands reach them, and its shares cost a third of its bands.
constexpr int LARGEST_SHARED_AREA = 160 * 160;

/// A picture to fill and draw at once, one for each thread that paints.
QImage& scratch(QSize size)
{
    thread_local QImage image;
    if (image.width() < size.width() || image.height() < size.height())
        image = QImage(size.expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
    return image;
}

/// A picture in which the engine fills outlines in opaque white, for each thread that paints: the alpha of each of its
/// pixels is then the share of it that an outline covers, as the engine would cover it in any colour. It keeps its
/// painter, whose engine costs more to start than a small fill.
class Shares {
public:
    static Shares& forThread()
    {
        thread_local Shares shares;
        return shares;
    }

    /// Clears that many pixels at the top left, and fills the outline there, moved from the device's pixels by
    /// `origin`.
    const QImage& fill(QSize size, const QPainterPath& path, const QTransform& toDevice, QPoint origin)
    {
        clear(size);
        add(path, toDevice, origin);
        return _image;
    }

    const QImage& image() const { return _image; }

    /// Clears that many pixels at the top left, for outlines to be added.
    void clear(QSize size)
    {
        if (_image.width() < size.width() || _image.height() < size.height()) {
            _painter.reset();
            _image = QImage(size.expandedTo(_image.size()), QImage::Format_ARGB32_Premultiplied);
            _painter = std::make_unique<QPainter>(&_image);
            _painter->setRenderHint(QPainter::Antialiasing);
            _painter->setCompositionMode(QPainter::CompositionMode_Source);
        }
        for (int y = 0; y < size.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(_image.scanLine(y)), size.width(), 0);
    }

    /// Fills the outline over what the picture holds, which it replaces where they meet.
    void add(const QPainterPath& path, const QTransform& toDevice, QPoint origin)
    {
        _painter->setTransform(QTransform(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(),
            toDevice.dx() - origin.x(), toDevice.dy() - origin.y()));
        _painter->fillPath(path, Qt::white);
    }

private:
    QImage _image;
    std::unique_ptr<QPainter> _painter;
};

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
        auto pixels = area.toAlignedRect();
        const auto target = translucentTarget(brush, pixels);
        if (!target) {
            _painter.fillPath(path, brush);
        } else if (!pixels.isEmpty()) {
            blendShares(*target, translucentColor(brush),
                Shares::forThread().fill(pixels.size(), path, toDevice, pixels.topLeft()), pixels);
        }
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
    // A translucent colour is blended by the shares of its pixels that the bands cover, as a small shape is.
    auto pixels = area.toAlignedRect();
    const auto target
        = pixels.width() * pixels.height() > LARGEST_SHARED_AREA ? std::nullopt : translucentTarget(brush, pixels);
    if (target && pixels.isEmpty())
        return;
    auto* shares = target ? &Shares::forThread() : nullptr;
    if (shares)
        shares->clear(pixels.size());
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
        if (band.isEmpty())
            continue;
        if (shares)
            shares->add(band, {}, pixels.topLeft());
        else
            _painter.fillPath(band, inDevice);
    }
    _painter.setWorldTransform(world);
    if (shares)
        blendShares(*target, translucentColor(brush), shares->image(), pixels);
}

void Canvas::fillRays(const Rays& rays, const QBrush& brush, const QPainterPath& outline)
{
    const QRgb color = qPremultiply(brush.color().rgba());
    const auto rasteriser
        = brush.style() == Qt::SolidPattern && _painter.compositionMode() == QPainter::CompositionMode_SourceOver
        ? RayRasteriser::make(rays, _painter.combinedTransform(), color)
        : std::nullopt;
    if (!rasteriser)
        return fillPath(outline, brush);
    if (qAlpha(color) == 0)
        return;
    auto area = rasteriser->extent() & reach().toAlignedRect();
    if (area.isEmpty())
        return;

    // Where nothing lies between the rays and the device's pixels, the rays are blended straight onto them, and the
    // pixels between them are left alone; otherwise they are filled into a picture, which is then drawn.
    const auto target = _painter.opacity() < 1 ? std::nullopt : pixelsToBlend(area);
    if (area.isEmpty())
        return;
    if (target)
        return rasteriser->blend(target->bits, target->bytesPerLine, area);
    auto& image = scratch(area.size());
    rasteriser->fill(image, area);
    const auto world = _painter.worldTransform();
    _painter.setWorldTransform(QTransform());
    _painter.drawImage(area.topLeft(), image, QRect(QPoint(), area.size()));
    _painter.setWorldTransform(world);
}

std::optional<Canvas::Pixels> Canvas::translucentTarget(const QBrush& brush, QRect& area) const
{
    if (brush.style() != Qt::SolidPattern || qAlpha(translucentColor(brush)) == 255
        || _painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    auto target = pixelsToBlend(area);
    return area.height() < LEAST_SHARED_ROWS ? std::nullopt : target;
}

QRgb Canvas::translucentColor(const QBrush& brush) const
{
    // As the engine takes the painter's opacity into the colour and premultiplies it, through sixteen bits a channel.
    auto color = brush.color().rgba64();
    color.setAlpha(static_cast<quint16>(color.alpha() * static_cast<int>(_painter.opacity() * 256) / 256));
    return color.premultiplied().toArgb32();
}

void Canvas::blendShares(const Pixels& target, QRgb color, const QImage& shares, const QRect& area)
{
    if (!color)
        return;
    for (int y = 0; y < area.height(); ++y) {
        const auto* share = reinterpret_cast<const QRgb*>(shares.constScanLine(y));
        auto* pixels = target.row(area.top() + y) + area.left();
        for (int x = 0; x < area.width();) {
            // What the shape leaves uncovered, as most of a ring's box, is passed over four pixels at a time.
            if (x + 4 <= area.width() && !(share[x] | share[x + 1] | share[x + 2] | share[x + 3])) {
                x += 4;
                continue;
            }
            const unsigned covered = qAlpha(share[x]);
            if (covered < 255) {
                if (covered)
                    blendPixel(pixels[x], byteMultiplied(color, covered));
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < area.width() && qAlpha(share[end]) == 255)
                ++end;
            blendColor(pixels + x, end - x, color);
            x = end;
        }
    }
}

std::optional<Canvas::Pixels> Canvas::pixelsToBlend(QRect& area) const
{
    auto* device = _painter.device();
    if (device->devType() != QInternal::Image)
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

#pragma once

#include "platform/display/Path.h"

#include <QPainter>

#include <optional>

namespace ombrix {

/// Where a display object paints. The painter is in the object's own coordinates, with its clip, its opacity and
/// antialiasing set. Pen, brush and font are free to change; anything else must be put back.
class Canvas {
public:
    explicit Canvas(QPainter& painter)
        : _painter(painter)
    {
    }

    QPainter& painter() const { return _painter; }

    /// Real pixels to one unit of the object, along the axis that has more.
    double resolution() const;

    /// Unless they are turned, these two put their edges on whole pixels, which is fast and leaves no seams.
    void fillRect(const QRectF& rect, const QBrush& brush);
    void drawImage(const QRectF& target, const QImage& image);

    /// With smoothed edges, as QPainter::fillPath() would, but a tall area is filled a band of rows at a time. For
    /// colours and gradients: the engine takes up a picture's brush anew for each band, which costs far more.
    void fillPath(const QPainterPath& path, const QBrush& brush);

    /// Rays in a flat colour are filled by a RayRasteriser, at a fraction of what their outline costs the engine, where
    /// it takes them. Other brushes, and rays that it leaves, go to fillPath().
    void fillRays(const Rays& rays, const QBrush& brush, const QPainterPath& outline);

private:
    /// Rows of the device's pixels, as the engine would blend them.
    struct Pixels {
        uchar* bits;
        qsizetype bytesPerLine;

        QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); }
    };

    /// The device's pixels, where painting onto them needs no clip or transform of the engine's; the area is then cut
    /// down to the clip.
    std::optional<Pixels> pixelsToBlend(QRect& area) const;

    /// The device's pixels, where a translucent colour can be blended onto them as the engine would blend it. The
    /// engine shares such a fill of more than a few dozen runs of pixels out among its pool's threads, whose waking and
    /// waiting cost several times the fill of a small shape; an opaque fill, it does on the painting thread alone.
    std::optional<Pixels> translucentTarget(const QBrush& brush, QRect& area) const;
    /// The premultiplied colour that the engine fills with, the painter's opacity taken in.
    QRgb translucentColor(const QBrush& brush) const;
    /// Blends the colour onto the area by the shares that the top left of the picture holds.
    static void blendShares(const Pixels& target, QRgb color, const QImage& shares, const QRect& area);

    /// Nothing when the rectangle is turned, or too thin to be moved to whole pixels.
    std::optional<QRectF> snapped(const QRectF& rect) const;

    /// The device's pixels that painting can reach, within the clip.
    QRectF reach() const;

    QPainter& _painter;
};

}

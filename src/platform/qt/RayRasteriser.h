#pragma once

#include "platform/display/Path.h"

#include <QImage>
#include <QTransform>

#include <optional>
#include <utility>
#include <vector>

namespace ombrix {

/// Rays in a flat colour, drawn upright, turned or scaled alike, filled row by row from the distance of each pixel to
/// their edges: as smoothly as the engine would fill their outline, and at a fraction of the cost.
class RayRasteriser {
public:
    /// Nothing where the rays or the gaps between them are too thin, a ray sweeps half a turn or more, they cover too
    /// few pixels, or `toDevice` stretches them: their outline serves those. `color` is premultiplied.
    static std::optional<RayRasteriser> make(const Rays& rays, const QTransform& toDevice, QRgb color);

    /// The device's pixels that the rays may touch.
    QRect extent() const;

    /// Blends the rays onto the device's pixels within `area`, and leaves those between them alone. The device has 32
    /// bits to a pixel, opaque or premultiplied.
    void blend(uchar* bits, qsizetype bytesPerLine, const QRect& area) const;
    /// Fills the picture with the rays within `area` of the device, clear between them. The picture's top left pixel
    /// is the area's, and it is premultiplied and at least as large.
    void fill(QImage& picture, const QRect& area) const;

private:
    /// The directions of a ray's edges on the device, as unit vectors.
    struct RayEdges {
        QPointF first;
        QPointF last;
    };
    struct Row;
    struct RaySpan;

    RayRasteriser(const Rays& rays, const QTransform& toDevice, QRgb color, double radius, double centre);

    /// The row of the device's pixels at `y`, within the area; nothing where the rays do not reach it.
    std::optional<Row> rowAt(int y, const QRect& area) const;
    /// The pixels of the row that each ray touches, in the order of the rays.
    void spansOn(const Row& row, std::vector<RaySpan>& spans) const;
    /// The share of that pixel of the row that the ray covers.
    double edgeShare(const RayEdges& ray, int column, const Row& row) const;
    /// Blends rays whose pixels on the row lie apart from one another's.
    void blendApart(const Row& row, const std::vector<RaySpan>& spans, QRgb* pixels) const;
    /// Fills the rays into a row clear where they lie, adding up what each covers where they meet. Returns the first
    /// and the last pixel that it filled.
    std::pair<int, int> fillRow(const Row& row, const std::vector<RaySpan>& spans, QRgb* pixels) const;

    /// The inward normals of a ray's edges.
    QPointF firstNormal(const RayEdges& ray) const { return QPointF(-ray.first.y(), ray.first.x()) * _inward; }
    QPointF lastNormal(const RayEdges& ray) const { return QPointF(ray.last.y(), -ray.last.x()) * _inward; }

    QRgb _color;
    /// Where the rays' centre lies on the device, and how far they reach from it in its pixels.
    QPointF _middle;
    double _radius;
    /// Within this distance of the centre, a pixel may be cut by both edges of a ray.
    double _centre;
    /// Distances are measured clockwise on the device, which a mirror turns about.
    double _inward;
    std::vector<RayEdges> _edges;
};

}

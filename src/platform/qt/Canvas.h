#pragma once

#include <QPainter>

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
    double resolution() const
    {
        const auto transform = _painter.deviceTransform();
        return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
    }

private:
    QPainter& _painter;
};

}

#pragma once

#include "platform/display/Color.h"
#include "platform/display/Path.h"

#include <QColor>
#include <QPainterPath>
#include <QTransform>

namespace ombrix {

inline QPointF toQt(Point point)
{
    return { point.x, point.y };
}
inline QRectF toQt(const Rect& rect)
{
    return { rect.x, rect.y, rect.width, rect.height };
}
inline QTransform toQt(const Matrix& m)
{
    return { m.a, m.b, m.c, m.d, m.tx, m.ty };
}
QPainterPath toQt(const Path& path);
QColor toQColor(Color color, double alpha = 1);

inline Point fromQt(QPointF point)
{
    return { point.x(), point.y() };
}
inline Rect fromQt(const QRectF& rect)
{
    return { rect.x(), rect.y(), rect.width(), rect.height() };
}

/// Each edge moves to the nearest whole pixel.
QRect toPixels(const QRectF& rect);

/// The rectangle that a path is, if it is an upright one.
std::optional<QRectF> asRectangle(const QPainterPath& path);

}

#include "platform/qt/Canvas.h"

#include "platform/qt/QtGeometry.h"

namespace ombrix {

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

void Canvas::drawImage(const QRectF& target, const QImage& image)
{
    const auto upright = snapped(target);
    _painter.setRenderHint(QPainter::Antialiasing, !upright);
    _painter.drawImage(upright.value_or(target), image);
    _painter.setRenderHint(QPainter::Antialiasing);
}

}

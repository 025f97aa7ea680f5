#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace ombrix {

/// Paints the stage and its native layer through the painter's transform. At least `region` is painted, which is in the
/// paint device's own coordinates, as that of a paint event is.
void paintStage(QPainter& painter, const QRegion& region);

/// The whole stage, with that many pixels to a unit.
QImage grabStage(double resolution = 1);

}

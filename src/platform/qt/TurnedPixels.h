#pragma once

#include <QImage>

namespace ombrix {

/// Draws a premultiplied picture over the device's pixels within `area`, placed by `toDevice`, which may turn and scale
/// it, and sampled between its pixels as the engine's smooth transform samples them, at a fraction of what the engine
/// costs: it takes no clip of its own and no threads. Beyond its edge the picture counts as clear. The device has 32
/// bits to a pixel, opaque or premultiplied.
void drawTurnedPixels(
    const QImage& picture, const QTransform& toDevice, QImage& device, const QRect& area, double opacity);

}

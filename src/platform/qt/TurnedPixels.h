#pragma once

#include <QImage>

namespace ombrix {

/// What a picture is taken to hold beyond its edge.
enum class Beyond {
    /// Clear, so that a turned picture's outline is soft.
    Clear,
    /// Its edge's pixels, as where the engine fills a rectangle of whole pixels with a scaled picture; only `area` is
    /// painted, which then lies within the picture's place.
    Edge,
};

/// Draws a premultiplied picture over the device's pixels within `area`, placed by `toDevice`, which may turn and scale
/// it, and sampled between its pixels as the engine's smooth transform samples them, at a fraction of what the engine
/// costs: it takes no clip of its own and no threads. The device has 32 bits to a pixel, opaque or premultiplied.
void drawTurnedPixels(const QImage& picture, const QTransform& toDevice, QImage& device, const QRect& area,
    double opacity, Beyond beyond = Beyond::Clear);

}

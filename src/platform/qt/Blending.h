#pragma once

#include <QRgb>

namespace ombrix {

/// Each of the four channels times `alpha` out of 255, rounded as the engine rounds them.
inline QRgb byteMultiplied(QRgb pixel, unsigned alpha)
{
    unsigned redBlue = (pixel & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned alphaGreen = ((pixel >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

/// A premultiplied colour over a pixel, as the engine blends it.
inline void blendPixel(QRgb& pixel, QRgb color)
{
    if (color)
        pixel = color + byteMultiplied(pixel, 255 - qAlpha(color));
}

}

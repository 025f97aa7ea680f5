#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <cstring>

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

/// Four pixels' channels, and the same widened so that their products fit.
using FourPixels = std::uint8_t __attribute__((vector_size(16)));
using WideFourPixels = std::uint16_t __attribute__((vector_size(32)));

/// A run of pixels under one colour, four at a time on the processor's vector unit.
inline void blendColor(QRgb* pixels, int count, QRgb color)
{
    const unsigned rest = 255 - qAlpha(color);
    int index = 0;
    if (count >= 4) {
        const std::array<QRgb, 4> colors { color, color, color, color };
        FourPixels colorBytes;
        std::memcpy(&colorBytes, colors.data(), sizeof colorBytes);
        const WideFourPixels weight = WideFourPixels {} + static_cast<std::uint16_t>(rest);
        for (; index + 4 <= count; index += 4) {
            FourPixels bytes;
            std::memcpy(&bytes, pixels + index, sizeof bytes);
            WideFourPixels product = __builtin_convertvector(bytes, WideFourPixels) * weight;
            product = (product + (product >> 8) + 0x80) >> 8;
            const FourPixels blended = __builtin_convertvector(product, FourPixels) + colorBytes;
            std::memcpy(pixels + index, &blended, sizeof blended);
        }
    }
    for (; index < count; ++index)
        pixels[index] = color + byteMultiplied(pixels[index], rest);
}

}

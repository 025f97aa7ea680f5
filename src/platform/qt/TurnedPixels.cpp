#include "platform/qt/TurnedPixels.h"

#include "platform/qt/Blending.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace ombrix {

namespace {

/// Positions in the picture are stepped in fixed point, with this many bits below the pixel.
constexpr int FRACTION_BITS = 16;
constexpr double ONE = 1 << FRACTION_BITS;
/// The weights of neighbouring pixels have this many bits, as the engine's.
constexpr int WEIGHT_BITS = 8;
constexpr int LANES = 4;

/// Four pixels, their channels taken as pairs of 16 bits, and their positions.
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));
using Positions = std::int32_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));

/// Between `from` and `to` by `weight` out of 256, given for each pixel in both halves of its lane.
Lanes between(Lanes from, Lanes to, Halves weight)
{
    const Lanes low = Lanes {} + 0x00FF00FFU;
    const Halves rest = (Halves {} + (1 << WEIGHT_BITS)) - weight;
    const Halves redBlue = ((Halves)(from & low) * rest + (Halves)(to & low) * weight) >> WEIGHT_BITS;
    const Halves alphaGreen = (Halves)((from >> 8) & low) * rest + (Halves)((to >> 8) & low) * weight;
    return ((Lanes)redBlue & low) | ((Lanes)alphaGreen & ~low);
}

Halves inBothHalves(Lanes weights)
{
    return (Halves)(weights | (weights << 16));
}

/// The weights of the pixels after those at these positions.
Halves weightsAt(Positions positions)
{
    return inBothHalves(((Lanes)positions >> (FRACTION_BITS - WEIGHT_BITS)) & 0xFF);
}

/// Of pairs of neighbouring pixels, the first of each, and the second.
Lanes lefts(const std::array<std::uint64_t, LANES>& pairs)
{
    return __builtin_shufflevector(
        (Lanes)Pairs { pairs[0], pairs[1] }, (Lanes)Pairs { pairs[2], pairs[3] }, 0, 2, 4, 6);
}

Lanes rights(const std::array<std::uint64_t, LANES>& pairs)
{
    return __builtin_shufflevector(
        (Lanes)Pairs { pairs[0], pairs[1] }, (Lanes)Pairs { pairs[2], pairs[3] }, 1, 3, 5, 7);
}

/// The premultiplied colour over the pixel, at that opacity out of 255.
void paintOver(QRgb& pixel, QRgb color, unsigned opacity)
{
    blendPixel(pixel, opacity < 255 ? byteMultiplied(color, opacity) : color);
}

/// The picture between its pixels at (`u`, `v`), where the pixels beyond its edge are clear.
QRgb sampleNearEdge(const QImage& picture, double u, double v)
{
    const int left = static_cast<int>(std::floor(u));
    const int top = static_cast<int>(std::floor(v));
    const auto pixel = [&](int x, int y) -> QRgb {
        return x < 0 || y < 0 || x >= picture.width() || y >= picture.height()
            ? 0
            : reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x];
    };
    const auto weight
        = [](double at) { return Lanes {} + static_cast<std::uint32_t>((at - std::floor(at)) * (1 << WEIGHT_BITS)); };
    const auto across = inBothHalves(weight(u));
    const auto above = between(Lanes { pixel(left, top) }, Lanes { pixel(left + 1, top) }, across);
    const auto below = between(Lanes { pixel(left, top + 1) }, Lanes { pixel(left + 1, top + 1) }, across);
    return between(above, below, inBothHalves(weight(v)))[0];
}

/// The columns from `from` on where `start + step * x` lies within [low, high), as a range of whole columns.
void keepWhere(double start, double step, double low, double high, double& from, double& to)
{
    if (step > 0) {
        from = std::max(from, (low - start) / step);
        to = std::min(to, (high - start) / step);
    } else if (step < 0) {
        from = std::max(from, (high - start) / step);
        to = std::min(to, (low - start) / step);
    } else if (start < low || start >= high) {
        to = from;
    }
}

}

void drawTurnedPixels(
    const QImage& picture, const QTransform& toDevice, QImage& device, const QRect& area, double opacity)
{
    bool isInvertible = false;
    const auto fromDevice = toDevice.inverted(&isInvertible);
    const auto shown = area & device.rect();
    const auto alpha = static_cast<unsigned>(std::clamp(std::lround(opacity * 255), 0L, 255L));
    if (!isInvertible || shown.isEmpty() || alpha == 0 || picture.isNull())
        return;

    const int width = picture.width();
    const int height = picture.height();
    const auto rowBytes = picture.bytesPerLine();
    const auto* bits = picture.constBits();
    const double stepU = fromDevice.m11();
    const double stepV = fromDevice.m12();
    const auto rowBytes32 = static_cast<std::int32_t>(rowBytes);
    const auto fixed = [](double at) { return static_cast<std::int32_t>(std::lround(at * ONE)); };

    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        // Where the middle of each pixel of the row lies in the picture, from the middle of the picture's pixels.
        const auto start = fromDevice.map(QPointF(0.5, y + 0.5)) - QPointF(0.5, 0.5);
        double from = shown.left();
        double to = shown.right() + 1;
        keepWhere(start.x(), stepU, -1, width, from, to);
        keepWhere(start.y(), stepV, -1, height, from, to);
        // Within, the four pixels about each sample lie in the picture.
        double innerFrom = from;
        double innerTo = to;
        keepWhere(start.x(), stepU, 0, width - 1, innerFrom, innerTo);
        keepWhere(start.y(), stepV, 0, height - 1, innerFrom, innerTo);
        // A pixel more is left to the edge on each side, lest rounding take a sample a hair beyond the last pair.
        const int first = static_cast<int>(std::ceil(from));
        const int end = std::max(first, static_cast<int>(std::ceil(to)));
        const int innerFirst = std::clamp(static_cast<int>(std::ceil(innerFrom)) + 1, first, end);
        const int innerEnd = std::clamp(static_cast<int>(std::ceil(innerTo)) - 1, innerFirst, end);

        auto* row = reinterpret_cast<QRgb*>(device.scanLine(y));
        const auto nearEdge = [&](int x) {
            paintOver(row[x], sampleNearEdge(picture, start.x() + stepU * x, start.y() + stepV * x), alpha);
        };
        for (int x = first; x < innerFirst; ++x)
            nearEdge(x);

        // Four pixels at a time.
        const std::int32_t firstU = fixed(start.x() + stepU * innerFirst);
        const std::int32_t firstV = fixed(start.y() + stepV * innerFirst);
        const std::int32_t fixedStepU = fixed(stepU);
        const std::int32_t fixedStepV = fixed(stepV);
        Positions u = Positions { 0, 1, 2, 3 } * fixedStepU + firstU;
        Positions v = Positions { 0, 1, 2, 3 } * fixedStepV + firstV;
        int x = innerFirst;
        for (; x + LANES <= innerEnd; x += LANES, u += LANES * fixedStepU, v += LANES * fixedStepV) {
            const Positions offsets
                = (v >> FRACTION_BITS) * rowBytes32 + (u >> FRACTION_BITS) * static_cast<std::int32_t>(sizeof(QRgb));
            std::array<std::uint64_t, LANES> above {};
            std::array<std::uint64_t, LANES> below {};
            for (int lane = 0; lane < LANES; ++lane) {
                const auto* pair = bits + offsets[lane];
                std::memcpy(&above[lane], pair, sizeof above[lane]);
                std::memcpy(&below[lane], pair + rowBytes, sizeof below[lane]);
            }
            const auto across = weightsAt(u);
            const Lanes colors = between(between(lefts(above), rights(above), across),
                between(lefts(below), rights(below), across), weightsAt(v));
            if (alpha == 255 && (colors[0] & colors[1] & colors[2] & colors[3]) >> 24 == 255) {
                std::memcpy(row + x, &colors, sizeof colors);
                continue;
            }
            for (int lane = 0; lane < LANES; ++lane)
                paintOver(row[x + lane], colors[lane], alpha);
        }
        for (; x < end; ++x)
            nearEdge(x);
    }
}

}

#include "platform/qt/TurnedPixels.h"

#include "platform/qt/Blending.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// The wide vector code's helpers are always inlined into it, so that no call passes its vectors.
#pragma clang diagnostic ignored "-Wpsabi"

namespace ombrix {

namespace {

/// Positions in the picture are stepped in fixed point, with this many bits below the pixel.
constexpr int FRACTION_BITS = 16;
constexpr double ONE = 1 << FRACTION_BITS;
/// The weights of neighbouring pixels have this many bits, as the engine's.
constexpr int WEIGHT_BITS = 8;
/// Pixels sampled at a time by the plain vector code, and by the wider one where the processor has it.
constexpr int LANES = 4;
constexpr int WIDE_LANES = 8;

/// That many pixels, their channels taken as pairs of 16 bits, and their positions.
template<int N>
using Lanes = std::uint32_t __attribute__((vector_size(N * sizeof(std::uint32_t))));
template<int N>
using Halves = std::uint16_t __attribute__((vector_size(N * sizeof(std::uint32_t))));
template<int N>
using Positions = std::int32_t __attribute__((vector_size(N * sizeof(std::uint32_t))));

/// Between `from` and `to` by `weight` out of 256, given for each pixel in both halves of its lane.
template<int N>
[[gnu::always_inline]] inline Lanes<N> between(Lanes<N> from, Lanes<N> to, Halves<N> weight)
{
    using Half = Halves<N>;
    const Lanes<N> low = Lanes<N> {} + 0x00FF00FFU;
    const Half rest = (Half {} + (1 << WEIGHT_BITS)) - weight;
    const Half redBlue = ((Half)(from & low) * rest + (Half)(to & low) * weight) >> WEIGHT_BITS;
    const Half alphaGreen = (Half)((from >> 8) & low) * rest + (Half)((to >> 8) & low) * weight;
    return ((Lanes<N>)redBlue & low) | ((Lanes<N>)alphaGreen & ~low);
}

template<int N>
[[gnu::always_inline]] inline Halves<N> inBothHalves(Lanes<N> weights)
{
    return (Halves<N>)(weights | (weights << 16));
}

/// The weights of the pixels after those at these positions.
template<int N>
[[gnu::always_inline]] inline Halves<N> weightsAt(Positions<N> positions)
{
    return inBothHalves<N>(((Lanes<N>)positions >> (FRACTION_BITS - WEIGHT_BITS)) & 0xFF);
}

/// Of pairs of neighbouring pixels, the first of each, and the second.
template<int N>
[[gnu::always_inline]] inline std::pair<Lanes<N>, Lanes<N>> split(const std::array<std::uint64_t, N>& pairs)
{
    Lanes<N> front;
    Lanes<N> back;
    std::memcpy(&front, pairs.data(), sizeof front);
    std::memcpy(&back, pairs.data() + N / 2, sizeof back);
    if constexpr (N == LANES) {
        return { __builtin_shufflevector(front, back, 0, 2, 4, 6), __builtin_shufflevector(front, back, 1, 3, 5, 7) };
    } else {
        return { __builtin_shufflevector(front, back, 0, 2, 4, 6, 8, 10, 12, 14),
            __builtin_shufflevector(front, back, 1, 3, 5, 7, 9, 11, 13, 15) };
    }
}

/// The premultiplied colour over the pixel, at that opacity out of 255.
void paintOver(QRgb& pixel, QRgb color, unsigned opacity)
{
    blendPixel(pixel, opacity < 255 ? byteMultiplied(color, opacity) : color);
}

/// A picture's pixels, read without asking the picture each time.
struct Bits {
    const uchar* bits;
    std::int32_t rowBytes;
    int width;
    int height;
};

/// The picture between its pixels at (`u`, `v`), where what lies beyond its edge is as `beyond` says.
QRgb sampleNearEdge(const Bits& picture, double u, double v, Beyond beyond)
{
    const int left = static_cast<int>(std::floor(u));
    const int top = static_cast<int>(std::floor(v));
    const auto pixel = [&](int x, int y) -> QRgb {
        if (beyond == Beyond::Edge) {
            x = std::clamp(x, 0, picture.width - 1);
            y = std::clamp(y, 0, picture.height - 1);
        } else if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
            return 0;
        }
        QRgb found = 0;
        std::memcpy(&found, picture.bits + y * picture.rowBytes + x * static_cast<int>(sizeof(QRgb)), sizeof found);
        return found;
    };
    using One = Lanes<LANES>;
    const auto weight
        = [](double at) { return One {} + static_cast<std::uint32_t>((at - std::floor(at)) * (1 << WEIGHT_BITS)); };
    const auto across = inBothHalves<LANES>(weight(u));
    const auto above = between<LANES>(One { pixel(left, top) }, One { pixel(left + 1, top) }, across);
    const auto below = between<LANES>(One { pixel(left, top + 1) }, One { pixel(left + 1, top + 1) }, across);
    return between<LANES>(above, below, inBothHalves<LANES>(weight(v)))[0];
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

/// A run of a row whose samples all lie within the picture, in fixed point from its first pixel.
struct Span {
    const uchar* bits;
    std::int32_t rowBytes;
    std::int32_t u;
    std::int32_t v;
    std::int32_t stepU;
    std::int32_t stepV;
    unsigned alpha;
};

/// Each channel times `alpha` out of 255, as byteMultiplied() rounds it: by 255 it stays as it is.
template<int N>
[[gnu::always_inline]] inline Lanes<N> byteMultiplied(Lanes<N> pixels, Lanes<N> alpha)
{
    const Lanes<N> low = Lanes<N> {} + 0x00FF00FFU;
    Lanes<N> redBlue = (pixels & low) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & low) + 0x800080U) >> 8) & low;
    Lanes<N> alphaGreen = ((pixels >> 8) & low) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & low) + 0x800080U) & ~low;
    return redBlue | alphaGreen;
}

/// The four pixels about each of `N` samples.
template<int N>
struct Corners {
    Lanes<N> aboveLeft;
    Lanes<N> aboveRight;
    Lanes<N> belowLeft;
    Lanes<N> belowRight;
};

/// That many pixels from there on.
template<int N>
[[gnu::always_inline]] inline Lanes<N> pixelsAt(const uchar* at)
{
    Lanes<N> pixels;
    std::memcpy(&pixels, at, sizeof pixels);
    return pixels;
}

/// Of each lane, `ifSet` where `mask` is set, else `ifClear`.
template<int N>
[[gnu::always_inline]] inline Lanes<N> picked(Lanes<N> mask, Lanes<N> ifClear, Lanes<N> ifSet)
{
    return (ifClear & ~mask) | (ifSet & mask);
}

/// Where the samples fall on neighbouring columns and on two rows at most, as they do along a row that is turned a
/// little, their pixels are read as runs of the picture's rows rather than pair by pair.
template<int N>
[[gnu::always_inline]] inline Corners<N> cornersAt(const Span& span, Positions<N> u, Positions<N> v)
{
    const Positions<N> columns = u >> FRACTION_BITS;
    const Positions<N> rows = v >> FRACTION_BITS;
    const int top = std::min(rows[0], rows[N - 1]);
    if (columns[N - 1] - columns[0] == N - 1 && std::abs(rows[N - 1] - rows[0]) <= 1) {
        const auto* first = span.bits + top * span.rowBytes + columns[0] * static_cast<std::int32_t>(sizeof(QRgb));
        const auto* second = first + span.rowBytes;
        // The device's rows below this one read the picture's rows below these: asked for now, they are at hand by
        // then. The processor does not foresee reads that step from row to row of the picture as a turned row's do.
        __builtin_prefetch(second + 2 * span.rowBytes);
        Corners<N> corners { pixelsAt<N>(first), pixelsAt<N>(first + sizeof(QRgb)), pixelsAt<N>(second),
            pixelsAt<N>(second + sizeof(QRgb)) };
        if (rows[0] == rows[N - 1])
            return corners;
        // Those on the lower row take the rows below.
        const auto* third = second + span.rowBytes;
        const auto lower = (Lanes<N>)(rows != top);
        return { picked<N>(lower, corners.aboveLeft, corners.belowLeft),
            picked<N>(lower, corners.aboveRight, corners.belowRight),
            picked<N>(lower, corners.belowLeft, pixelsAt<N>(third)),
            picked<N>(lower, corners.belowRight, pixelsAt<N>(third + sizeof(QRgb))) };
    }

    const Positions<N> offsets = rows * span.rowBytes + columns * static_cast<std::int32_t>(sizeof(QRgb));
    std::array<std::uint64_t, N> above {};
    std::array<std::uint64_t, N> below {};
    for (int lane = 0; lane < N; ++lane) {
        const auto* pair = span.bits + offsets[lane];
        std::memcpy(&above[lane], pair, sizeof above[lane]);
        std::memcpy(&below[lane], pair + span.rowBytes, sizeof below[lane]);
    }
    const auto [aboveLeft, aboveRight] = split<N>(above);
    const auto [belowLeft, belowRight] = split<N>(below);
    return { aboveLeft, aboveRight, belowLeft, belowRight };
}

/// The samples at those positions, from the four pixels about each.
template<int N>
[[gnu::always_inline]] inline Lanes<N> samplesAt(const Span& span, Positions<N> u, Positions<N> v)
{
    const auto corners = cornersAt<N>(span, u, v);
    const auto across = weightsAt<N>(u);
    return between<N>(between<N>(corners.aboveLeft, corners.aboveRight, across),
        between<N>(corners.belowLeft, corners.belowRight, across), weightsAt<N>(v));
}

/// Paints the span's pixels from `from` on `N` at a time, to the end of `length` where it holds `N` at least, and
/// returns where it stopped.
template<int N>
[[gnu::always_inline]] inline int drawSpan(const Span& given, QRgb* row, int from, int length)
{
    // A copy of its own, which the compiler knows that the row's pixels cannot overlap: otherwise it reads the span
    // anew after each store.
    const Span span = given;
    Positions<N> steps;
    for (int lane = 0; lane < N; ++lane)
        steps[lane] = from + lane;
    Positions<N> u = steps * span.stepU + span.u;
    Positions<N> v = steps * span.stepV + span.v;
    int x = from;
    for (; x + N <= length; x += N, u += N * span.stepU, v += N * span.stepV) {
        const auto colors = samplesAt<N>(span, u, v);
        // Tested in one step rather than lane by lane.
        if (span.alpha == 255 && __builtin_reduce_or(~colors & 0xFF000000U) == 0) {
            std::memcpy(row + x, &colors, sizeof colors);
            continue;
        }
        Lanes<N> under;
        std::memcpy(&under, row + x, sizeof under);
        const auto over = span.alpha < 255 ? byteMultiplied<N>(colors, Lanes<N> {} + span.alpha) : colors;
        const Lanes<N> blended = over + byteMultiplied<N>(under, 255 - (over >> 24));
        std::memcpy(row + x, &blended, sizeof blended);
    }
    // Fewer than `N` are left, which are taken from the last `N` of the span rather than sampled one by one, as the
    // edge's are, at several times the cost.
    if (x < length && length >= N) {
        const int last = length - N;
        const Positions<N> lanes = steps + (last - from);
        const auto colors = samplesAt<N>(span, lanes * span.stepU + span.u, lanes * span.stepV + span.v);
        for (int lane = x - last; lane < N; ++lane)
            paintOver(row[last + lane], colors[lane], span.alpha);
        x = length;
    }
    return x;
}

__attribute__((target("avx2"))) int drawWideSpan(const Span& span, QRgb* row, int length)
{
    return drawSpan<WIDE_LANES>(span, row, 0, length);
}

}

void drawTurnedPixels(
    const QImage& picture, const QTransform& toDevice, QImage& device, const QRect& area, double opacity, Beyond beyond)
{
    bool isInvertible = false;
    const auto fromDevice = toDevice.inverted(&isInvertible);
    const auto shown = area & device.rect();
    const auto alpha = static_cast<unsigned>(std::clamp(std::lround(opacity * 255), 0L, 255L));
    if (!isInvertible || shown.isEmpty() || alpha == 0 || picture.isNull())
        return;

    const int width = picture.width();
    const int height = picture.height();
    const double stepU = fromDevice.m11();
    const double stepV = fromDevice.m12();
    const bool isWide = __builtin_cpu_supports("avx2");
    const Bits bits { picture.constBits(), static_cast<std::int32_t>(picture.bytesPerLine()), width, height };
    const auto fixed = [](double at) { return static_cast<std::int32_t>(std::lround(at * ONE)); };

    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        // Where the middle of each pixel of the row lies in the picture, from the middle of the picture's pixels.
        const auto start = fromDevice.map(QPointF(0.5, y + 0.5)) - QPointF(0.5, 0.5);
        double from = shown.left();
        double to = shown.right() + 1;
        if (beyond == Beyond::Clear) {
            keepWhere(start.x(), stepU, -1, width, from, to);
            keepWhere(start.y(), stepV, -1, height, from, to);
        }
        // Within, the four pixels about each sample lie in the picture. A pixel more is left to the picture's edge on
        // each side, lest rounding take a sample a hair beyond the last pair; where the area ends the row well within
        // the picture, as a screen's edge ends a photo wider than itself, none is.
        double innerFrom = from - 2;
        double innerTo = to + 2;
        keepWhere(start.x(), stepU, 0, width - 1, innerFrom, innerTo);
        keepWhere(start.y(), stepV, 0, height - 1, innerFrom, innerTo);
        const int first = static_cast<int>(std::ceil(from));
        const int end = std::max(first, static_cast<int>(std::ceil(to)));
        const int innerFirst = std::clamp(static_cast<int>(std::ceil(innerFrom)) + 1, first, end);
        const int innerEnd = std::clamp(static_cast<int>(std::ceil(innerTo)) - 1, innerFirst, end);

        auto* row = reinterpret_cast<QRgb*>(device.scanLine(y));
        const auto nearEdge = [&](int x) {
            paintOver(row[x], sampleNearEdge(bits, start.x() + stepU * x, start.y() + stepV * x, beyond), alpha);
        };
        for (int x = first; x < innerFirst; ++x)
            nearEdge(x);

        const Span span { .bits = bits.bits,
            .rowBytes = bits.rowBytes,
            .u = fixed(start.x() + stepU * innerFirst),
            .v = fixed(start.y() + stepV * innerFirst),
            .stepU = fixed(stepU),
            .stepV = fixed(stepV),
            .alpha = alpha };
        // A span too short for the wide code is left to the plain one, and the pixels beyond are sampled one by one.
        const int length = innerEnd - innerFirst;
        const int wide = isWide ? drawWideSpan(span, row + innerFirst, length) : 0;
        int x = innerFirst + drawSpan<LANES>(span, row + innerFirst, wide, length);
        for (; x < end; ++x)
            nearEdge(x);
    }
}

}

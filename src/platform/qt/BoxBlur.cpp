#include "platform/qt/BoxBlur.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace ombrix {

namespace {

/// The sum of 255 pixels still fits 16 bits to a channel.
constexpr int LARGEST_RADIUS = 127;

/// The four channels of a pixel with 16 bits each, so that one addition serves them all.
using Sum = std::uint64_t;

Sum spread(QRgb pixel)
{
    return (pixel & 0x00FF00FF) | (Sum { pixel & 0xFF00FF00 } << 24);
}

/// The pixel whose channels are the low bytes of the sum's.
QRgb gather(Sum channels)
{
    return static_cast<QRgb>(channels | channels >> 24);
}

/// A row or a column of pixels that slides along the image.
class Window {
public:
    explicit Window(double size)
        : _radius(size >= 2 ? static_cast<int>(std::min<double>(size / 2, LARGEST_RADIUS)) : 0)
        , _reciprocal(0x10000u / static_cast<unsigned>(2 * _radius + 1) + 1)
    {
    }

    int radius() const { return _radius; }

    /// Divides two channels at a time, by multiplying.
    QRgb mean(Sum sum) const
    {
        constexpr Sum EVERY_OTHER = 0x0000FFFF0000FFFF;
        constexpr Sum WHOLE_PARTS = 0x000000FF000000FF;
        const Sum blueGreen = ((sum & EVERY_OTHER) * _reciprocal >> 16) & WHOLE_PARTS;
        const Sum redAlpha = ((sum >> 16 & EVERY_OTHER) * _reciprocal) & (WHOLE_PARTS << 16);
        return gather(blueGreen | redAlpha);
    }

private:
    int _radius;
    Sum _reciprocal;
};

}

QImage boxBlur(const QImage& image, double boxWidth, double boxHeight)
{
    const Window across(boxWidth);
    const Window down(boxHeight);
    if (across.radius() == 0 && down.radius() == 0)
        return image;

    const int width = image.width();
    const int height = image.height();
    const auto row
        = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y, 0, height - 1))); };
    std::vector<Sum> columns(static_cast<std::size_t>(width));
    for (int y = -down.radius(); y <= down.radius(); ++y)
        std::transform(columns.begin(), columns.end(), row(y), columns.begin(),
            [](Sum sum, QRgb pixel) { return sum + spread(pixel); });

    QImage result(image.size(), image.format());
    // A row of the columns' means, its edges repeated as far as the box reaches beyond them.
    const int radius = across.radius();
    std::vector<Sum> paddedMeans(static_cast<std::size_t>(width + 2 * radius + 1));
    Sum* means = paddedMeans.data() + radius;
    for (int y = 0; y < height; ++y) {
        const auto* entering = row(y + down.radius() + 1);
        const auto* leaving = row(y - down.radius());
        for (int x = 0; x < width; ++x) {
            means[x] = spread(down.mean(columns[static_cast<std::size_t>(x)]));
            columns[static_cast<std::size_t>(x)] += spread(entering[x]) - spread(leaving[x]);
        }
        std::fill(paddedMeans.data(), means, means[0]);
        std::fill(means + width, paddedMeans.data() + paddedMeans.size(), means[width - 1]);

        Sum sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += means[x];
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            out[x] = across.mean(sum);
            sum += means[x + radius + 1] - means[x - radius];
        }
    }
    return result;
}

QImage shrunk(const QImage& image, int factor)
{
    const int shift = std::countr_zero(static_cast<unsigned>(factor));
    const int width = image.width();
    const int height = image.height();
    QImage result((width + factor - 1) >> shift, (height + factor - 1) >> shift, image.format());
    const int shrunkWidth = result.width();
    const int wholeSquares = width >> shift;
    std::vector<Sum> sums(static_cast<std::size_t>(shrunkWidth));
    for (int y = 0; y < result.height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int row = y << shift; row < (y + 1) << shift; ++row) {
            const auto* in = reinterpret_cast<const QRgb*>(image.scanLine(std::min(row, height - 1)));
            for (int x = 0; x < wholeSquares; ++x) {
                const auto* square = in + (x << shift);
                for (int step = 0; step < factor; ++step)
                    sums[static_cast<std::size_t>(x)] += spread(square[step]);
            }
            for (int x = wholeSquares << shift; x < shrunkWidth << shift; ++x)
                sums.back() += spread(in[std::min(x, width - 1)]);
        }
        constexpr Sum LOW_BYTES = 0x00FF00FF00FF00FF;
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < shrunkWidth; ++x)
            out[x] = gather(sums[static_cast<std::size_t>(x)] >> 2 * shift & LOW_BYTES);
    }
    return result;
}

}

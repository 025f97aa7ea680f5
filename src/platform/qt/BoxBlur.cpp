#include "platform/qt/BoxBlur.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ombrix {

namespace {

/// The sum of 255 pixels still fits 16 bits to a channel.
constexpr int LARGEST_RADIUS = 127;
constexpr std::size_t CHANNELS = 4;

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

/// Each channel's mean: its sum times the reciprocal of a window's length, shifted down by 16 bits. The loops are plain
/// enough for the compiler to take many channels at a time, and more where the processor has wider vectors; each kind
/// of mean has one of its own, as code made for several processors cannot be a template.
__attribute__((target_clones("avx2", "default"))) void dividedBy(
    const std::uint16_t* sums, std::uint16_t reciprocal, std::uint16_t* means, std::size_t count)
{
    for (std::size_t channel = 0; channel < count; ++channel)
        means[channel] = static_cast<std::uint16_t>((std::uint32_t { sums[channel] } * reciprocal) >> 16);
}

__attribute__((target_clones("avx2", "default"))) void dividedBy(
    const std::uint16_t* sums, std::uint16_t reciprocal, uchar* means, std::size_t count)
{
    for (std::size_t channel = 0; channel < count; ++channel)
        means[channel] = static_cast<uchar>((std::uint32_t { sums[channel] } * reciprocal) >> 16);
}

/// Moves each column's sum a row down the image.
__attribute__((target_clones("avx2", "default"))) void slide(
    std::uint16_t* columns, const uchar* entering, const uchar* leaving, std::size_t count)
{
    for (std::size_t channel = 0; channel < count; ++channel)
        columns[channel] = static_cast<std::uint16_t>(columns[channel] + entering[channel] - leaving[channel]);
}

/// What each pixel's sum changes by to the next pixel's: what enters the window less what leaves it, the four channels
/// of a pixel as one number, whose channels may borrow from each other while the sums they lead to stay whole. Worked
/// out apart from the sums, many pixels at a time, they leave the running sum one addition a pixel.
__attribute__((target_clones("avx2", "default"))) void stepsAlong(
    const std::uint16_t* entering, const std::uint16_t* leaving, Sum* steps, std::size_t pixels)
{
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        Sum enters = 0;
        Sum leaves = 0;
        std::memcpy(&enters, entering + pixel * CHANNELS, sizeof enters);
        std::memcpy(&leaves, leaving + pixel * CHANNELS, sizeof leaves);
        steps[pixel] = enters - leaves;
    }
}

/// A row or a column of pixels that slides along the image.
class Window {
public:
    explicit Window(double size)
        : _radius(size >= 2 ? static_cast<int>(std::min<double>(size / 2, LARGEST_RADIUS)) : 0)
        , _reciprocal(static_cast<std::uint16_t>(0x10000u / static_cast<unsigned>(2 * _radius + 1) + 1))
    {
    }

    int radius() const { return _radius; }

    /// Each channel's sum divided by the window's length, by multiplying.
    void divide(const std::uint16_t* sums, std::uint16_t* means, std::size_t count) const
    {
        if (_radius == 0)
            std::copy_n(sums, count, means);
        else
            dividedBy(sums, _reciprocal, means, count);
    }

    void divide(const std::uint16_t* sums, uchar* means, std::size_t count) const
    {
        if (_radius == 0)
            std::transform(sums, sums + count, means, [](std::uint16_t sum) { return static_cast<uchar>(sum); });
        else
            dividedBy(sums, _reciprocal, means, count);
    }

private:
    int _radius;
    /// Only a window of one pixel has a reciprocal beyond 16 bits, and it divides by copying.
    std::uint16_t _reciprocal;
};

/// The four channels of a pixel, 16 bits each in the order of their bytes, as one number.
Sum channelsAt(const std::uint16_t* channels)
{
    Sum sum = 0;
    std::memcpy(&sum, channels, sizeof sum);
    return sum;
}

}

QImage boxBlur(const QImage& image, double boxWidth, double boxHeight, QImage spent)
{
    const Window across(boxWidth);
    const Window down(boxHeight);
    if (across.radius() == 0 && down.radius() == 0)
        return image;

    const int width = image.width();
    const int height = image.height();
    const auto channels = static_cast<std::size_t>(width) * CHANNELS;
    const auto row = [&](int y) { return image.constScanLine(std::clamp(y, 0, height - 1)); };
    // Each column's sum over the box, channel by channel.
    std::vector<std::uint16_t> columns(channels);
    for (int y = -down.radius(); y <= down.radius(); ++y)
        std::transform(columns.begin(), columns.end(), row(y), columns.begin(),
            [](std::uint16_t sum, uchar channel) { return static_cast<std::uint16_t>(sum + channel); });

    const bool isReusable = spent.size() == image.size() && spent.format() == image.format() && spent.isDetached();
    // One that does not fit goes before the new memory is taken.
    if (!isReusable)
        spent = QImage();
    QImage result = isReusable ? std::move(spent) : QImage(image.size(), image.format());
    // A row of the columns' means, its edges repeated as far as the box reaches beyond them.
    const int radius = across.radius();
    const auto edge = static_cast<std::size_t>(radius) * CHANNELS;
    std::vector<std::uint16_t> paddedMeans(channels + 2 * edge + CHANNELS);
    std::uint16_t* means = paddedMeans.data() + edge;
    std::vector<std::uint16_t> sums(channels);
    std::vector<Sum> steps(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        down.divide(columns.data(), means, channels);
        const auto* entering = row(y + down.radius() + 1);
        const auto* leaving = row(y - down.radius());
        slide(columns.data(), entering, leaving, channels);
        for (std::size_t at = 0; at < edge + CHANNELS; at += CHANNELS) {
            std::copy_n(means, CHANNELS, paddedMeans.data() + at);
            std::copy_n(means + channels - CHANNELS, CHANNELS, means + channels + at);
        }

        // Each addition takes the four channels of a pixel at once, none of which outgrows its 16 bits.
        Sum sum = 0;
        for (std::size_t at = 0; at <= 2 * edge; at += CHANNELS)
            sum += channelsAt(paddedMeans.data() + at);
        stepsAlong(means + edge + CHANNELS, means - edge, steps.data(), steps.size());
        for (std::size_t pixel = 0; pixel < steps.size(); ++pixel) {
            std::memcpy(sums.data() + pixel * CHANNELS, &sum, sizeof sum);
            sum += steps[pixel];
        }
        across.divide(sums.data(), result.scanLine(y), channels);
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

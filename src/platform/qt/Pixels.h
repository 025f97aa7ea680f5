#pragma once

#include <QImage>

#include <vector>

namespace ombrix {

/// The storage of a BitmapData: 32 bits to a pixel, opaque or premultiplied.
class Pixels {
public:
    /// `density` is the number of the image's pixels to one of the picture's.
    explicit Pixels(QImage image, double density = 1);

    /// A coarse image that stands for a picture of `size`, which its pixels cover only about.
    Pixels(QImage image, double density, QSize size);

    const QImage& image() const { return _image; }
    double density() const { return _density; }

    /// In the picture's own pixels.
    QSize size() const { return _size; }

    /// The image, for changing it.
    QImage& edit();

    /// The image, halved until it is no more than twice as fine as `resolution` asks. Smoothing alone would skip
    /// pixels.
    const QImage& reducedFor(double resolution) const;

    /// Makes the halvings ahead, down to the first whose shorter side is at most `side` pixels, so that the first frame
    /// that shows the picture small need not. Call it before the pixels are shared with another thread.
    void reduceAhead(int side) const;

    /// The image shrunk `factor` times on each side, each pixel the mean of those it covers: what a wide blur starts
    /// from. It is kept until the pixels change, as a blur that narrows frame by frame asks for it again.
    const QImage& coarse(int factor) const;

    /// Keeps that as coarse(factor) until the pixels change, where it was made from these very pixels, perhaps on
    /// another thread.
    void keepCoarse(int factor, const QImage& from, QImage coarse);

private:
    QImage _image;
    double _density;
    QSize _size;
    const QImage& halving(std::size_t level) const;

    mutable std::vector<QImage> _halvings;
    /// By factor.
    mutable std::vector<std::pair<int, QImage>> _coarse;
};

}

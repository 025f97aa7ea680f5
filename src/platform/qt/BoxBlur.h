#pragma once

#include <QImage>

namespace ombrix {

/// Each pixel becomes the mean of a box of about that size around it, the image's edges repeating outwards. The image
/// has 32 bits to a pixel, opaque or premultiplied. The cost does not depend on the size of the box.
QImage boxBlur(const QImage& image, double boxWidth, double boxHeight);

/// Each pixel becomes the mean of a square of `factor` by `factor` pixels, a power of two of at most 16; the image's
/// edges repeat outwards to fill the last squares.
QImage shrunk(const QImage& image, int factor);

}

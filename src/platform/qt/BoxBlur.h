#pragma once

#include <QImage>

namespace ombrix {

/// Each pixel becomes the mean of a box of about that size around it, the image's edges repeating outwards. The image
/// has 32 bits to a pixel, opaque or premultiplied. The cost does not depend on the size of the box. The result is
/// written over `spent` where that is an image of the same size and format that nothing else shares: new memory costs
/// the system a fault on each of its pages as it is first written, which for a photo costs more than the blur itself.
QImage boxBlur(const QImage& image, double boxWidth, double boxHeight, QImage spent = {});

/// Each pixel becomes the mean of a square of `factor` by `factor` pixels, a power of two of at most 16; the image's
/// edges repeat outwards to fill the last squares.
QImage shrunk(const QImage& image, int factor);

}

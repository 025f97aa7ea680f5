#pragma once

#include <QImage>

namespace ombrix {

/// Each pixel becomes the mean of a box of about that size around it, the image's edges repeating outwards. The image
/// has 32 bits to a pixel, opaque or premultiplied. The cost does not depend on the size of the box.
QImage boxBlur(const QImage& image, double boxWidth, double boxHeight);

}

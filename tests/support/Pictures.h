#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace ombrix {

/// The largest difference of one channel between two pictures of the same size and format.
inline int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (qsizetype byte = 0; byte < std::min(a.sizeInBytes(), b.sizeInBytes()); ++byte)
        worst = std::max(worst, std::abs(int(a.constBits()[byte]) - int(b.constBits()[byte])));
    return worst;
}

/// The pixels of two pictures of the same size in which some channel differs by more than `tolerance`.
inline qsizetype differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor one = a.pixelColor(x, y);
            const QColor other = b.pixelColor(x, y);
            count += std::max({ std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                         std::abs(one.blue() - other.blue()) })
                > tolerance;
        }
    }
    return count;
}

}

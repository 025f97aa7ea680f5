#pragma once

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

}

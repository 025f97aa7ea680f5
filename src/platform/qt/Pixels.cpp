#include "platform/qt/Pixels.h"

namespace ombrix {

Pixels::Pixels(QImage image, double density)
    : _image(std::move(image))
    , _density(density)
{
}

QImage& Pixels::edit()
{
    _halvings.clear();
    return _image;
}

const QImage& Pixels::reducedFor(double resolution) const
{
    const QImage* image = &_image;
    double density = _density;
    for (std::size_t level = 0; density > 2 * resolution && std::min(image->width(), image->height()) > 1; ++level) {
        if (level == _halvings.size())
            _halvings.push_back(image->scaled(image->size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        image = &_halvings[level];
        density /= 2;
    }
    return *image;
}

}

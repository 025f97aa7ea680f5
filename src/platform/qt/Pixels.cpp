/*
 * Keeps an image with smaller versions of itself, made when first asked for: successive halvings
 * for showing it small, coarse ones for wide blurs. The const readers fill these caches, and
 * edit() empties both.
 */
#include "platform/qt/Pixels.h"

#include "platform/qt/BoxBlur.h"

#include <algorithm>

namespace ombrix {

Pixels::Pixels(QImage image, double density)
    : Pixels(image, density, QSize(qRound(image.width() / density), qRound(image.height() / density)))
{
}

Pixels::Pixels(QImage image, double density, QSize size)
    : _image(std::move(image))
    , _density(density)
    , _size(size)
{
}

QImage& Pixels::edit()
{
    // A reader called between this and the caller's last write would cache outdated pixels.
    _halvings.clear();
    _coarse.clear();
    return _image;
}

const QImage& Pixels::coarse(int factor) const
{
    const auto kept = std::ranges::find(_coarse, factor, &std::pair<int, QImage>::first);
    if (kept != _coarse.end())
        return kept->second;
    return _coarse.emplace_back(factor, shrunk(_image, factor)).second;
}

void Pixels::keepCoarse(int factor, const QImage& from, QImage coarse)
{
    // The cache key changes with the pixels, so a result made from older ones is dropped.
    if (from.cacheKey() != _image.cacheKey()
        || std::ranges::find(_coarse, factor, &std::pair<int, QImage>::first) != _coarse.end())
        return;
    _coarse.emplace_back(factor, std::move(coarse));
}

const QImage& Pixels::halving(std::size_t level) const
{
    // Levels must be asked for in order from 0, as each is made from the one before.
    if (level == _halvings.size()) {
        const auto& larger = level == 0 ? _image : _halvings.back();
        _halvings.push_back(larger.scaled(larger.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return _halvings[level];
}

const QImage& Pixels::reducedFor(double resolution) const
{
    const QImage* image = &_image;
    double density = _density;
    // At density 8 and resolution 1.5 this halves twice, to 4 and then 2, which is no longer above
    // 3.
    for (std::size_t level = 0; density > 2 * resolution && std::min(image->width(), image->height()) > 1; ++level) {
        image = &halving(level);
        density /= 2;
    }
    return *image;
}

void Pixels::reduceAhead(int side) const
{
    const QImage* image = &_image;
    for (std::size_t level = 0; std::min(image->width(), image->height()) > std::max(side, 1); ++level)
        image = &halving(level);
}

}

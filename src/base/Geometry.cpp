/*
 * Computes rectangles from their edges and composes affine transforms; `then` applies the left
 * matrix first, and the inverse is built from it.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ombrix {

double Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::intersected(const Rect& other) const
{
    // Disjoint inputs give a negative extent: spans 0 to 10 and 20 to 30 yield left 20, right 10,
    // width -10, hence the zero rectangle.
    const auto common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
        std::min(bottom(), other.bottom()));
    return common.isEmpty() ? Rect() : common;
}

Rect Rect::united(const Rect& other) const
{
    // An empty one's position must not stretch the box.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
        std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return { std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0 };
}

Matrix Matrix::then(const Matrix& next) const
{
    const auto origin = next.map({ tx, ty });
    return { a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c, c * next.b + d * next.d,
        origin.x, origin.y };
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Matrix linear { d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0 };
    // `map` adds the translation last, so the inverse removes it first.
    return translation(-tx, -ty).then(linear);
}

Rect Matrix::mapRect(const Rect& rect) const
{
    // Only negative edge components move the corner: a 4 by 2 rectangle at the origin, turned 90
    // degrees, spans x -2 to 0.
    const auto corner = map(rect.topLeft());
    const Point across { a * rect.width, b * rect.width };
    const Point down { c * rect.height, d * rect.height };
    return {
        corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
        corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
        std::abs(across.x) + std::abs(down.x),
        std::abs(across.y) + std::abs(down.y),
    };
}

}

/*
 * Builds shapes that start out with one outline filled with one paint.
 */
#include "platform/display/Shape.h"

namespace ombrix {

Shape::Shape(const Path& path, const Paint& paint)
    : Shape()
{
    _graphics.fill(path, paint);
}

Shape::Shape(const Rect& rect, const Paint& paint)
    : Shape(Path::rect(rect), paint)
{
}

}

/*
 * Ties a display object to one Graphics, which answers for its bounds, painting, hit test, opaque
 * area and outlines. Callers change the drawing through graphics().
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace ombrix {

/// A vector drawing. A touch on it counts as one on its parent.
///
///     add<Shape>(Rect { 0, 0, 640, 1136 }, Paint(0x000000, 0.7));
///     picture->setMask(make<Shape>(Path::circle({ 30, 30 }, 30)));
class Shape : public DisplayObject {
public:
    // The filling constructors delegate to this one, directly or through each other, so they get
    // the same setting.
    Shape() { setHitsAsParent(true); }
    explicit Shape(const Path& path, const Paint& paint = 0x000000);
    explicit Shape(const Rect& rect, const Paint& paint = 0x000000);

    Graphics& graphics() { return _graphics; }

protected:
    Rect ownBounds() const override { return _graphics.bounds(); }
    void paint(Canvas& canvas) const override { _graphics.paint(canvas); }
    bool hitsOwn(Point point) const override { return _graphics.contains(point); }
    Rect opaqueArea() const override { return _graphics.opaqueArea(); }
    std::vector<Path> ownOutlines() const override { return _graphics.outlines(); }
    // Goes by the number of figures alone, without checking whether they really meet.
    bool overlapsItself() const override { return _graphics.numFigures() > 1; }

private:
    Graphics _graphics { *this };
};

}

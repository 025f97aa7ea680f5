#pragma once

#include "base/Owner.h"
#include "platform/display/Paint.h"
#include "platform/display/Path.h"

namespace ombrix {

class Canvas;
class DisplayObject;

/// The vector drawing of a Shape or a Sprite: fills and strokes, each above the last. Transparent ones are measured and
/// hit like any other.
///
///     graphics().clear().fillRect({ 0, 0, 640, 100 }, 0xFFFFFF).fill(Path::circle({ 30, 30 }, 30), { 0x000000, 0.4 });
class Graphics {
public:
    explicit Graphics(DisplayObject& object)
        : _object(object)
    {
    }

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Graphics& clear();
    Graphics& fill(const Path& path, const Paint& paint);
    Graphics& fillRect(const Rect& rect, const Paint& paint) { return fill(Path::rect(rect), paint); }

    /// Fills the outline of the rays. In a flat colour they are filled in proportion to the pixels that they cover,
    /// however large they are and however turned, so that a sunburst turns cheaply without a picture of it.
    Graphics& fillRays(const Rays& rays, const Paint& paint);

    /// With round ends and joints.
    Graphics& stroke(const Path& path, const Paint& paint, double thickness);

    std::size_t numFigures() const { return _figures.size(); }
    Rect bounds() const { return _bounds; }
    /// The largest of the upright rectangles that are filled with one opaque colour; empty where there is none.
    Rect opaqueArea() const { return _opaqueArea; }
    bool contains(Point point) const;
    std::vector<Path> outlines() const;
    void paint(Canvas& canvas) const;

private:
    struct Figure;

    Graphics& add(Figure figure);

    DisplayObject& _object;
    std::vector<Ref<const Figure>> _figures;
    Rect _bounds;
    Rect _opaqueArea;
};

}

#pragma once

#include "platform/display/DisplayObject.h"

namespace ombrix {

/// A square vector picture around its origin, sharp at any scale. The build bakes only the art that some symbol draws.
class Art : public DisplayObject {
public:
    /// `source` is a name such as "emoji/lion", "icon/star" or "flag/us". Only icons take the colour.
    /// Throws SymbolError for art that was not baked.
    Art(const std::string& source, double size, Color color = 0xFFFFFF);

    /// Waits until the pictures that are being drawn ahead on art's own thread are done, so that whoever weighs a frame
    /// can count them in the frame that asked for them.
    static void awaitDrawings();

    /// Starts drawing, on art's own thread, the pictures of the art within `symbol`, an object off the stage, at the
    /// sizes that a screen's first frame asks for where the symbol shows at `scale`: a screen that is yet to come then
    /// finds them drawn. Art that is hidden there is drawn at the stage's own scale, as the first frame draws it ahead;
    /// art that shows at another size is drawn again then.
    static void drawAhead(const DisplayObject& symbol, double scale);
    /// As drawAhead(), for a symbol that the screen to come holds hidden at first: its art is drawn at the stage's
    /// scale.
    static void drawAheadHidden(const DisplayObject& symbol);

protected:
    void init() override;
    Rect ownBounds() const override { return { -_size / 2, -_size / 2, _size, _size }; }
    void paint(Canvas& canvas) const override;
    bool overlapsItself() const override { return false; }

private:
    class Picture;
    class Fresh;

    /// Where `isHidden`, an object that holds it is.
    static void drawAheadWithin(const DisplayObject& symbol, double scale, bool isHidden);

    /// In pixels, at a scale of `resolution`.
    int sideFor(double resolution) const;

    Ref<Picture> _picture;
    double _size;
    /// In pixels, at the last paint: one that changes from paint to paint is an animation.
    mutable int _lastSide = 0;
};

}

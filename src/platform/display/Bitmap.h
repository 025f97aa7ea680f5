#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace ombrix {

/// Shows a BitmapData, always smoothed. A touch anywhere in its rectangle counts as one on its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data = nullptr);

    const Ref<BitmapData>& bitmapData() const { return _data; }

    /// The scale stays, so the size follows the new picture.
    void setBitmapData(Ref<BitmapData> data);

protected:
    Rect ownBounds() const override { return _data ? _data->rect() : Rect(); }
    /// A photo covers what lies beneath it, which then needs no painting, and its picture is copied rather than
    /// blended.
    Rect opaqueArea() const override { return _data && _data->isOpaque() ? _data->rect() : Rect(); }
    void paint(Canvas& canvas) const override;
    bool overlapsItself() const override { return false; }

private:
    Ref<BitmapData> _data;
};

}

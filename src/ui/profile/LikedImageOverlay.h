#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class BitmapData;
class DarkOverlayBackground;
class ZoomInAnimation;

/// A liked photo, zoomed from its thumbnail to the whole screen over a dark veil. A tap closes it, except one in the
/// screen's top right corner; it then shrinks back while the veil fades, and leaves when the veil has gone.
class LikedImageOverlay : public Sprite {
public:
    /// `from` is where the whole photo lay, on the stage, before the thumbnail cut it round.
    LikedImageOverlay(Ref<BitmapData> photo, const Rect& from);
    ~LikedImageOverlay() override;

private:
    void init() override;
    void onTapped(const TouchEvent& touch);

    Ref<BitmapData> _photo;
    Rect _from;
    Ref<DarkOverlayBackground> _veil;
    Ref<ZoomInAnimation> _zoom;
    bool _isClosing = false;
};

}

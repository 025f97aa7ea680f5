#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace ombrix {

/// A photo from the web that keeps its proportions and covers a circle, from the top left corner of the circle's
/// square. It is fetched when it first reaches the stage, is white until then, and is not cached.
class MockupRoundedImage : public Sprite {
public:
    MockupRoundedImage(std::string pictureUrl, double radius);

    /// The whole photo, and the size at which it lies behind the circle.
    const Ref<BitmapData>& bitmapData() const { return _bitmap->bitmapData(); }
    Size photoSize() const { return _bitmap->bounds().size(); }

private:
    void load();
    void show(const Ref<BitmapData>& photo);

    std::string _pictureUrl;
    double _radius;
    Ref<Bitmap> _bitmap = add<Bitmap>();
};

}

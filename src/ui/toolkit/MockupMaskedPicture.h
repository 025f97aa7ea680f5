#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace ombrix {

/// A picture from the web, stretched to a square whose top left corner is the widget's position. Each address is
/// fetched once, when it is first on the stage; the default avatar stands in until then. A touch on the widget counts
/// as one on its parent.
class MockupMaskedPicture : public Sprite {
public:
    explicit MockupMaskedPicture(std::string pictureUrl = {}, double side = 60);

    const std::string& pictureUrl() const { return _pictureUrl; }
    void setPictureUrl(std::string pictureUrl);

    /// Paints the default avatar, and no other picture, as a silhouette of that colour.
    void setDefaultImageColor(Color color);

    const Ref<BitmapData>& bitmapData() const { return _bitmap->bitmapData(); }
    bool showsDefault() const { return _showsDefault; }

    /// That of every widget of its kind that shows the same picture at the same side, while nothing is added to it.
    const void* look() const override;

protected:
    Ref<Bitmap> _bitmap = add<Bitmap>();

private:
    void render();
    /// Null shows the default avatar.
    void show(const Ref<BitmapData>& picture);

    std::string _pictureUrl;
    double _side;
    std::optional<Tint> _defaultTint;
    bool _showsDefault = true;
};

/// A round avatar: `row->add<MockupRoundedMaskedPicture>(url, 34)->setPosition(20, 22)`.
class MockupRoundedMaskedPicture : public MockupMaskedPicture {
public:
    explicit MockupRoundedMaskedPicture(std::string pictureUrl = {}, double radius = 30);
};

}

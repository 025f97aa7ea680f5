#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// Saves each picture as a numbered PNG in the profile's folder "album".
class PhotoAlbumExtension final : public PhoneExtension {
public:
    PhotoAlbumExtension();

    /// Whether the picture, a PNG as a Json::binary, was saved.
    static bool addPicture(const Json& picture);
};

}

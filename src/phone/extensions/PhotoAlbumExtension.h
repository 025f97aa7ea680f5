#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// Saves each picture as a numbered PNG in the profile's folder "album".
class PhotoAlbumExtension final : public PhoneExtension {
public:
    PhotoAlbumExtension();
};

}

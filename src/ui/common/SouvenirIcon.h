#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// A souvenir's picture, in colour once it is obtained, scaled evenly to fit `box` and centred in it. Null for an id
/// that has no picture.
Ref<MovieClip> createSouvenirIcon(std::string_view souvenirId, bool isObtained, const Rect& box);

}

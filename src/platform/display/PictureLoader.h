#pragma once

#include "base/Future.h"
#include "platform/display/BitmapData.h"

namespace ombrix {

/// The codes that loadPicture() fails with.
struct PictureError {
    static constexpr auto BAD_ADDRESS = "PICTURE_BAD_ADDRESS";
    static constexpr auto DOWNLOAD_FAILED = "PICTURE_DOWNLOAD_FAILED";
    static constexpr auto UNREADABLE = "PICTURE_UNREADABLE";
};

/// Fetches a picture from an http or https address and decodes it off the main thread. It always completes later.
/// A picture that will show small, such as a face, may ask for its halvings down to `halvedTo` pixels, which are then
/// made with it: the first frame that shows it need not.
Future<Ref<BitmapData>> loadPicture(const std::string& url, int halvedTo = 0);

}

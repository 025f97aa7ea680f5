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

/// A picture's file as it arrived, the picture decoded from it unless it was not asked for, and its size.
struct PictureFile {
    std::string bytes;
    Ref<BitmapData> picture;
    Size size;
};

/// Fetches a picture from an http or https address and decodes it off the main thread. It always completes later.
/// A picture that will show small, such as a face, may ask for its halvings down to `halvedTo` pixels, which are then
/// made with it: the first frame that shows it need not.
Future<Ref<BitmapData>> loadPicture(const std::string& url, int halvedTo = 0);

/// The same, for a picture that is decoded again from its file whenever it is about to show: it is decoded as it
/// arrives to see that it can be, and kept only if `isWhole`.
Future<PictureFile> loadPictureFile(const std::string& url, bool isWhole);

/// Decodes a file that loadPictureFile() gave, off the main thread, with at most `narrowTo` pixels across unless that
/// is 0 (see BitmapData::narrowed()). It always completes later.
Future<Ref<BitmapData>> decodePicture(std::string bytes, int narrowTo = 0);

}

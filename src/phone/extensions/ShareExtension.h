#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// The share sheet: it shows the text and the picture, and offers to copy the text to the Clipboard, to save the
/// picture in the album, or to cancel. A copy reports the activity "copy", a saved picture "savePicture"; cancelling
/// reports nothing.
class ShareExtension final : public PhoneExtension {
public:
    static constexpr auto SHEET = "shareSheet";
    static constexpr auto COPY = "copy";
    static constexpr auto SAVE_PICTURE = "savePicture";

    ShareExtension();

private:
    void show(const Json& arguments);
};

}

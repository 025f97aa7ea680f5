#pragma once

#include "base/Geometry.h"
#include "base/Json.h"

#include <functional>

namespace ombrix {

/// Uploads chat media to a cloud storage address.
class IGoogleCloudStorageUpload {
public:
    /// Comes with the share that has been sent.
    static constexpr auto FILE_UPLOAD_PROGRESS = "FILE_UPLOAD_PROGRESS";

    /// Comes with the answer as JSON text, which holds "success" or "error".
    static constexpr auto FILE_UPLOAD_DONE = "FILE_UPLOAD_DONE";
    static constexpr auto FILE_UPLOAD_ERROR = "FILE_UPLOAD_ERROR";
    static constexpr auto NOT_SUPPORTED = "NOT_SUPPORTED";
    static constexpr auto FILE_TOO_BIG = "FILE_TOO_BIG";

    static constexpr int NO_LIMIT = -1;

    struct Upload {
        std::string localPath;
        std::string uploadUrl;
        /// JSON text.
        std::string uploadFields;
    };

    /// Gets one of the event codes above.
    using Callback = std::function<void(const std::string& event, const Json& value)>;

    virtual ~IGoogleCloudStorageUpload() = default;

    virtual void uploadImageToServer(const Upload& upload, int maxWidth, int maxHeight, Callback callback) = 0;
    virtual void uploadVideoToServer(const Upload& upload, int maxDuration, Callback callback) = 0;
    virtual void uploadBinaryFileToServer(const Upload& upload, Callback callback) = 0;

    /// The size that a picture gets when it is fitted into the maximum.
    virtual Size getImageSize(int maxWidth, int maxHeight, int width, int height) const = 0;
};

}

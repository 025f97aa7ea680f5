#pragma once

#include "logic/presentation/PopUpData.h"

namespace ombrix {

/// The device's share sheet. `convertText` is asked for the wording of each target.
class INativeShare {
public:
    /// Gets what the player chose. It does not run when the sheet is dismissed.
    using SuccessCallback = std::function<void(const std::string& activityType)>;

    virtual ~INativeShare() = default;

    virtual void initPinterest(const std::string& appId) = 0;
    virtual bool isSupported() const = 0;

    virtual void shareText(const std::string& defaultText, const ShareWording& convertText, SuccessCallback onSuccess)
        = 0;
    virtual void shareUrl(const std::string& defaultUrl, const std::string& defaultDescription,
        const ShareWording& convertText, SuccessCallback onSuccess)
        = 0;
    virtual void shareBitmapData(const Ref<BitmapData>& defaultBitmapData, const std::string& defaultDescription,
        const ShareWording& convertText, SuccessCallback onSuccess, const std::string& bitmapUrl = {})
        = 0;
};

}

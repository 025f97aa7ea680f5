#pragma once

#include "logic/manager/INativeShare.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// The phone's share sheet. Only the callback of the latest share is called.
class NativeShareManager final : public Owner, public INativeShare {
public:
    NativeShareManager();

    void initPinterest(const std::string& appId) override;
    bool isSupported() const override { return _extension.isSupported(); }

    void shareText(const std::string& defaultText, const ShareWording& convertText, SuccessCallback onSuccess) override;
    void shareUrl(const std::string& defaultUrl, const std::string& defaultDescription, const ShareWording& convertText,
        SuccessCallback onSuccess) override;
    /// The description is shared only when there is no wording for e-mail.
    void shareBitmapData(const Ref<BitmapData>& defaultBitmapData, const std::string& defaultDescription,
        const ShareWording& convertText, SuccessCallback onSuccess, const std::string& bitmapUrl = {}) override;

private:
    void onStatus(const std::string& code, const std::string& activityType);

    NativeExtension _extension;
    SuccessCallback _onSuccess;
};

}

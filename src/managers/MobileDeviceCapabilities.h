/*
 * Puts the device extension and the photo album behind the library's IDeviceCapabilities
 * interface. The album has an extension of its own, which alone decides whether saving is offered.
 * Some requests of the interface are accepted here and dropped, so a caller that holds only the
 * interface sees neither an effect nor an error from them.
 */
#pragma once

#include "kivsdk/natives/IDeviceCapabilities.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// DeviceCapabilities and the photo album, as the library and the game know them.
class MobileDeviceCapabilities final : public Owner, public IDeviceCapabilities {
public:
    MobileDeviceCapabilities();

    bool hasSmsEnabled() const override;
    void sendMsgWithSms(const std::string& message, const std::string& recipient) override;
    bool hasTwitterEnabled() const override;
    void sendMsgWithTwitter(const std::string& message) override;
    bool canPostPictureOnTwitter() const override;
    void postPictureOnTwitter(const std::string& message, const Ref<BitmapData>& picture) override;
    bool hasInstagramEnabled() const override;
    void postPictureOnInstagram(const std::string& message, const Ref<BitmapData>& picture, Rect crop) override;

    // Tells of the album extension alone; ask it before saveOnDisk, whatever the other
    // capabilities answer.
    bool canSaveOnDisk() const override { return _album.isSupported(); }
    void saveOnDisk(const Ref<BitmapData>& picture, std::function<void()> onComplete) override;

    void redirecToRating(const std::string& appId, const std::string& appName) override;
    bool canOpenURL(const std::string& url) const override;
    void openURL(const std::string& url) override;
    std::string getDeviceModel() const override;
    std::string getOSVersion() const override;

    // Whoever wants one of these done calls DeviceCapabilities itself.

    void processReferralLink(const std::string&) override { }
    // The bodies are empty on purpose: giving one of them work would make it act for callers of
    // the interface too.
    void redirectToPageId(const std::string&) override { }
    void redirectToTwitterAccount(const std::string&) override { }
    void openExternalApplication(const std::vector<std::string>&, const std::string&) override { }

private:
    NativeExtension _album;
};

}

#pragma once

#include "base/Geometry.h"
#include "nativeExtensions/NativeExtension.h"
#include "nativeExtensions/NativeLogger.h"

namespace ombrix {

/// The phone has opened another app, or the store in its place.
struct OpenURLEvent {
    static constexpr auto TO_APP_STORE = "STORE";
    static constexpr auto TO_APP = "APP";

    std::string type = "OpenUrlSuccess";
    std::string openType;
};

/// The extension for messages, addresses and facts about the device. Off the phones each question gives false or an
/// empty text, and each action does nothing.
class DeviceCapabilities : public Singleton<DeviceCapabilities> {
public:
    DeviceCapabilities();

    bool hasSmsEnabled() const;
    void sendMsgWithSms(const std::string& message, const std::string& recipient = {});

    bool hasTwitterEnabled() const;
    void sendMsgWithTwitter(const std::string& message);
    void redirectToTwitterAccount(const std::string& account);
    bool canPostPictureOnTwitter() const;
    void postPictureOnTwitter(const std::string& message, const Ref<BitmapData>& picture);

    bool hasInstagramEnabled() const;
    void postPictureOnInstagram(const std::string& message, const Ref<BitmapData>& picture, Rect crop);

    void redirecToRating(const std::string& appId, const std::string& appName);
    /// Opens a page of the social network.
    void redirectToPageId(const std::string& pageId);
    void processReferralLink(const std::string& url);

    /// On iOS only.
    void openExternalApplication(const std::vector<std::string>& schemes, const std::string& appStoreURL = {});
    bool canOpenURL(const std::string& url) const;
    void openURL(const std::string& url);

    std::string getDeviceModel() const;
    /// On Android, the API level.
    std::string getOSVersion() const;

    /// Whether the extension's own log lines reach the debug output.
    void setLogging(bool isLogging);
    INativeLogger& nativeLogger() const { return *_logger; }

    Signal<OpenURLEvent> urlOpened;

private:
    void onStatus(const std::string& code, const std::string& level);

    NativeExtension _extension;
    std::unique_ptr<INativeLogger> _logger;
    bool _isLogging = false;
};

}

#pragma once

#include "base/Geometry.h"
#include "base/Owner.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix {

class BitmapData;

/// What the device and its other apps can do for us: messages, pictures, ratings and addresses.
class IDeviceCapabilities {
public:
    virtual ~IDeviceCapabilities() = default;

    virtual bool hasSmsEnabled() const = 0;

    /// Opens the composer. The recipient may be empty.
    virtual void sendMsgWithSms(const std::string& message, const std::string& recipient) = 0;

    virtual bool hasTwitterEnabled() const = 0;
    virtual void sendMsgWithTwitter(const std::string& message) = 0;
    virtual void redirectToTwitterAccount(const std::string& account) = 0;
    virtual bool canPostPictureOnTwitter() const = 0;
    virtual void postPictureOnTwitter(const std::string& message, const Ref<BitmapData>& picture) = 0;

    virtual bool hasInstagramEnabled() const = 0;
    virtual void postPictureOnInstagram(const std::string& message, const Ref<BitmapData>& picture, Rect crop) = 0;

    /// Whether the photo album takes pictures.
    virtual bool canSaveOnDisk() const = 0;

    /// `onComplete` runs only if the picture was saved.
    virtual void saveOnDisk(const Ref<BitmapData>& picture, std::function<void()> onComplete) = 0;

    /// Opens the app's rating page in the store.
    virtual void redirecToRating(const std::string& appId, const std::string& appName) = 0;

    virtual std::string getDeviceModel() const = 0;
    virtual void processReferralLink(const std::string& url) = 0;
    virtual void redirectToPageId(const std::string& pageId) = 0;

    /// The store's address may be empty.
    virtual void openExternalApplication(const std::vector<std::string>& schemes, const std::string& storeUrl) = 0;

    virtual bool canOpenURL(const std::string& url) const = 0;
    virtual void openURL(const std::string& url) = 0;

    /// On Android, the API level.
    virtual std::string getOSVersion() const = 0;
};

}

/*
 * Gives the game access to messaging, picture sharing, links and device facts by passing each call
 * on to the shared DeviceCapabilities instance. Saving a picture is the exception: it goes to the
 * photo album extension, which this class holds itself and which answers later. Nothing else is
 * kept here, so the calls need no particular order.
 */
#include "managers/MobileDeviceCapabilities.h"

#include "nativeExtensions/DeviceCapabilities.h"
#include "platform/Extensions.h"

namespace ombrix {

MobileDeviceCapabilities::MobileDeviceCapabilities()
    : _album(extension::photoAlbum::ID)
{
}

bool MobileDeviceCapabilities::hasSmsEnabled() const
{
    return DeviceCapabilities::instance().hasSmsEnabled();
}

void MobileDeviceCapabilities::sendMsgWithSms(const std::string& message, const std::string& recipient)
{
    DeviceCapabilities::instance().sendMsgWithSms(message, recipient);
}

bool MobileDeviceCapabilities::hasTwitterEnabled() const
{
    return DeviceCapabilities::instance().hasTwitterEnabled();
}

void MobileDeviceCapabilities::sendMsgWithTwitter(const std::string& message)
{
    DeviceCapabilities::instance().sendMsgWithTwitter(message);
}

bool MobileDeviceCapabilities::canPostPictureOnTwitter() const
{
    return DeviceCapabilities::instance().canPostPictureOnTwitter();
}

void MobileDeviceCapabilities::postPictureOnTwitter(const std::string& message, const Ref<BitmapData>& picture)
{
    DeviceCapabilities::instance().postPictureOnTwitter(message, picture);
}

bool MobileDeviceCapabilities::hasInstagramEnabled() const
{
    return DeviceCapabilities::instance().hasInstagramEnabled();
}

void MobileDeviceCapabilities::postPictureOnInstagram(
    const std::string& message, const Ref<BitmapData>& picture, Rect crop)
{
    DeviceCapabilities::instance().postPictureOnInstagram(message, picture, crop);
}

void MobileDeviceCapabilities::saveOnDisk(const Ref<BitmapData>& picture, std::function<void()> onComplete)
{
    // The picture is encoded first, as the extension's argument. The answer arrives through a
    // future, so this method can return before the picture is saved.
    _album.ask(extension::photoAlbum::ADD_PICTURE, NativeExtension::encode(picture))
        .onSuccess([onComplete = std::move(onComplete)](const Json& isSaved) {
            // The callback runs only if the album confirms the save, and may be empty. A refused
            // or failed save does not call it, so a caller must not rely on it to end a waiting
            // state.
            if (isTruthy(isSaved) && onComplete)
                onComplete();
        });
}

void MobileDeviceCapabilities::redirecToRating(const std::string& appId, const std::string& appName)
{
    DeviceCapabilities::instance().redirecToRating(appId, appName);
}

bool MobileDeviceCapabilities::canOpenURL(const std::string& url) const
{
    return DeviceCapabilities::instance().canOpenURL(url);
}

void MobileDeviceCapabilities::openURL(const std::string& url)
{
    DeviceCapabilities::instance().openURL(url);
}

std::string MobileDeviceCapabilities::getDeviceModel() const
{
    return DeviceCapabilities::instance().getDeviceModel();
}

std::string MobileDeviceCapabilities::getOSVersion() const
{
    return DeviceCapabilities::instance().getOSVersion();
}

}

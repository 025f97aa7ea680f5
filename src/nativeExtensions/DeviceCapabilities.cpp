/*
 * Translates typed calls into calls of the capabilities extension and its loosely typed answers
 * back into bool and text. Pictures are encoded before they are sent, and optional texts that are
 * empty go as null. Statuses come back through onStatus, which either writes a log line or
 * dispatches urlOpened. The logger is chosen once, at construction, by platform.
 */
#include "nativeExtensions/DeviceCapabilities.h"

#include "kivsdk/utils/KivTools.h"
#include "platform/DebugOutput.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace capabilities = extension::capabilities;

DeviceCapabilities::DeviceCapabilities()
    : _extension(capabilities::ID)
{
    _extension.status.add(this, &DeviceCapabilities::onStatus);
    // NativeLogger is built on _extension, which is declared before _logger and is therefore
    // destroyed after it. Keep the members in that order.
    if (NativeExtension::isPhonePlatform())
        _logger = std::make_unique<NativeLogger>(_extension);
    else
        _logger = std::make_unique<DefaultLogger>();
}

bool DeviceCapabilities::hasSmsEnabled() const
{
    return isTruthy(_extension.call(capabilities::HAS_SMS));
}

void DeviceCapabilities::sendMsgWithSms(const std::string& message, const std::string& recipient)
{
    // The recipient is empty by default and then goes as null, which tells the extension that none
    // was given.
    _extension.call(capabilities::SEND_WITH_SMS, message, textOrNull(recipient));
}

bool DeviceCapabilities::hasTwitterEnabled() const
{
    return isTruthy(_extension.call(capabilities::HAS_TWITTER));
}

void DeviceCapabilities::sendMsgWithTwitter(const std::string& message)
{
    _extension.call(capabilities::SEND_WITH_TWITTER, message);
}

void DeviceCapabilities::redirectToTwitterAccount(const std::string& account)
{
    _extension.call(capabilities::REDIRECT_TO_TWITTER_ACCOUNT, account);
}

bool DeviceCapabilities::canPostPictureOnTwitter() const
{
    return isTruthy(_extension.call(capabilities::CAN_POST_PICTURE_ON_TWITTER));
}

void DeviceCapabilities::postPictureOnTwitter(const std::string& message, const Ref<BitmapData>& picture)
{
    _extension.call(capabilities::POST_PICTURE_ON_TWITTER, message, NativeExtension::encode(picture));
}

bool DeviceCapabilities::hasInstagramEnabled() const
{
    return isTruthy(_extension.call(capabilities::HAS_INSTAGRAM));
}

void DeviceCapabilities::postPictureOnInstagram(const std::string& message, const Ref<BitmapData>& picture, Rect crop)
{
    // The extension takes the crop as four separate whole numbers, in the order x, y, width,
    // height.
    _extension.call(capabilities::POST_PICTURE_ON_INSTAGRAM, message, NativeExtension::encode(picture), toInt32(crop.x),
        toInt32(crop.y), toInt32(crop.width), toInt32(crop.height));
}

void DeviceCapabilities::redirecToRating(const std::string& appId, const std::string& appName)
{
    _extension.call(capabilities::REDIRECT_TO_RATING, appId, appName);
}

void DeviceCapabilities::redirectToPageId(const std::string& pageId)
{
    _extension.call(capabilities::REDIRECT_TO_PAGE, pageId);
}

void DeviceCapabilities::processReferralLink(const std::string& url)
{
    _extension.call(capabilities::PROCESS_REFERRAL_LINK, url);
}

void DeviceCapabilities::openExternalApplication(
    const std::vector<std::string>& schemes, const std::string& appStoreURL)
{
    // On other platforms the request is dropped without a word to the caller. An empty store
    // address goes as null.
    if (KivTools::isiOS())
        _extension.call(capabilities::OPEN_EXTERNAL_APPLICATION, schemes, textOrNull(appStoreURL));
}

bool DeviceCapabilities::canOpenURL(const std::string& url) const
{
    return isTruthy(_extension.call(capabilities::CAN_OPEN_URL, url));
}

void DeviceCapabilities::openURL(const std::string& url)
{
    _extension.call(capabilities::OPEN_URL, url);
}

std::string DeviceCapabilities::getDeviceModel() const
{
    // The answer is turned into text whatever its Json type, so callers need not deal with a
    // missing one.
    return toText(_extension.call(capabilities::GET_DEVICE_MODEL));
}

std::string DeviceCapabilities::getOSVersion() const
{
    return toText(_extension.call(capabilities::GET_OS_VERSION));
}

void DeviceCapabilities::setLogging(bool isLogging)
{
    _isLogging = isLogging;
    // The flag is kept here as well as sent, because onStatus checks it for itself: log lines that
    // still arrive after logging is turned off are dropped. This call does not go through the
    // usual call(), so the setting is not tied to the phones.
    _extension.callOnAnyPlatform(capabilities::SET_LOGGING, isLogging);
}

void DeviceCapabilities::onStatus(const std::string& code, const std::string& level)
{
    // The second argument means something different for each code: with LOGGING it is the line to
    // write, with URL_OPENED it says what was opened, so "STORE" there becomes an event whose
    // openType equals TO_APP_STORE. Other codes are ignored.
    if (code == extension::LOGGING && _isLogging)
        DebugOutput::write("[DeviceCapabilities] " + level);
    else if (code == capabilities::URL_OPENED)
        urlOpened.dispatch({ .openType = level });
}

}

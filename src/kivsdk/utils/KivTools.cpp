/*
 * Words the device's facts for requests and layout, drawing on the static facts() and on the
 * native services given to the constructor. Operating system texts are taken apart by pattern, and
 * keyboard places come from a table of screen sizes. The locale and the device id are worked out
 * on first use and then kept in the object. describeDevice() builds on applyDeviceIDs(), which may
 * in turn make and store a device id.
 */
#include "kivsdk/utils/KivTools.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/Device.h"
#include "platform/ProcessMemory.h"
#include "platform/Random.h"
#include "platform/display/Stage.h"

#include <array>
#include <regex>

namespace ombrix {

namespace {

// Ids that many devices may share, which therefore cannot tell one from another.
constexpr std::array UNUSABLE_DEVICE_IDS = { "00000000-0000-0000-0000-000000000000", "simulator" };
constexpr int NEW_IPAD_SHORT_SIDE = 1536;
constexpr int NEW_IPAD_LONG_SIDE = 2048;
constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

// Sizes and places are in screen pixels, with y counted from the top of the whole screen, status
// bar included.
struct IosKeyboard {
    // The short side, also when the device is held in landscape.
    int screenWidth;
    /// Nothing where any will do.
    std::optional<int> screenHeight;
    Rect portrait;
    Rect landscape;
};

// Each keyboard reaches the bottom edge, which is a check for new rows: 704 + 432 = 1136 in
// portrait, 316 + 324 = 640 in landscape.
constexpr IosKeyboard IOS_KEYBOARDS[] = {
    { 320, 480, { 0, 264, 320, 216 }, { 0, 158, 480, 162 } },
    { 640, 960, { 0, 528, 640, 432 }, { 0, 316, 960, 324 } },
    { 640, 1136, { 0, 704, 640, 432 }, { 0, 316, 1136, 324 } },
    { 768, {}, { 0, 760, 768, 264 }, { 0, 416, 1024, 352 } },
    { 1536, {}, { 0, 1520, 1536, 528 }, { 0, 832, 2048, 704 } },
};

const DeviceFacts& facts()
{
    return Device::instance().facts();
}

/// What the pattern captures from the OS text, or the whole text when it does not match.
std::string fromOsText(const char* pattern)
{
    std::smatch match;
    return std::regex_search(facts().os, match, std::regex(pattern)) ? match.str(1) : facts().os;
}

}

KivTools::KivTools(Ref<KivNativeServices> natives)
    : _natives(std::move(natives))
{
}

bool KivTools::isAndroid()
{
    return facts().isAndroid();
}

bool KivTools::isiOS()
{
    return facts().isiOS();
}

bool KivTools::isiOS6()
{
    return contains(facts().os, "iPhone OS 6");
}

bool KivTools::isiOS7()
{
    // "OS 7." does not name the platform, unlike the text for version 6, so isiOS() has to be
    // tested too.
    return isiOS() && contains(facts().os, "OS 7.");
}

bool KivTools::isNewIPad()
{
    // Sorting the sides makes the test independent of which one is reported as the width.
    const auto [shortSide, longSide] = std::minmax(facts().screenWidth, facts().screenHeight);
    return isiOS() && shortSide == NEW_IPAD_SHORT_SIDE && longSide == NEW_IPAD_LONG_SIDE;
}

bool KivTools::isAmazon() const
{
    return contains(_natives->deviceUtil()->getDeviceModel(), "Amazon");
}

std::string KivTools::getManufacturer()
{
    return facts().manufacturer;
}

std::string KivTools::deviceType() const
{
    return getManufacturer() + _natives->deviceUtil()->getDeviceModel();
}

std::string KivTools::deviceModel() const
{
    // From "iPhone OS 8.1.2 iPhone7,2" this takes "iPhone7,2".
    return isiOS() ? fromOsText(R"(iPhone OS \d+\.\d+\.\d+ (.+))") : _natives->deviceUtil()->getDeviceModel();
}

std::string KivTools::os() const
{
    // The pattern wants three numbers. "iPhone OS 8.1.2 iPhone7,2" gives "iOS 8.1.2", but with
    // "8.1" nothing matches and the whole text follows "iOS ".
    if (isiOS())
        return "iOS " + fromOsText(R"(iPhone OS (\d+\.\d+\.\d+) .*)");
    return isAndroid() ? "Android API " + _natives->deviceCapabilities()->getOSVersion() : facts().os;
}

bool KivTools::isLandscape(const Stage& stage)
{
    return stage.stageWidth() > stage.stageHeight();
}

Rect KivTools::getiOSKeyboardRect(const Stage& stage)
{
    const int width = facts().screenWidth;
    const int height = facts().screenHeight;
    for (const auto& keyboard : IOS_KEYBOARDS) {
        // A row without a height is compared with the screen's own height, so it fits any.
        if (keyboard.screenWidth != width || keyboard.screenHeight.value_or(height) != height)
            continue;
        // What the stage lacks of the screen's height is taken for the status bar. A 640 by 1136
        // screen with a stage 1096 high gives 40, which moves the portrait keyboard from y 704 to
        // 664 in stage coordinates.
        const double statusBarHeight = (isLandscape(stage) ? width : height) - stage.stageHeight();
        return (isLandscape(stage) ? keyboard.landscape : keyboard.portrait).translated({ 0, -statusBarHeight });
    }
    throw std::runtime_error("Unknown iOS device");
}

const std::string& KivTools::getDeviceLocale()
{
    // "en-US-POSIX" is cut to "en-US", and a locale without the suffix stays whole. Searching from
    // index 1 keeps at least the first character.
    if (_locale.empty())
        _locale = facts().locale.substr(0, facts().locale.find("-POSIX", 1));
    return _locale;
}

const std::string& KivTools::getDeviceID()
{
    if (_deviceId.empty())
        _deviceId = findDeviceID();
    return _deviceId;
}

void KivTools::applyDeviceIDs(Json& data)
{
    const auto& provider = *_natives->deviceIDProvider();
    auto ids = Json::object();
    if (const auto advertisingId = provider.getIDFA(); !advertisingId.empty())
        ids["IDFA"] = advertisingId;
    // The device id is a substitute for a missing vendor id, so the two are not sent together, and
    // getDeviceID() runs only when needed.
    if (const auto vendorId = provider.getIDFV(); !vendorId.empty())
        ids["IDFV"] = vendorId;
    else
        ids["ID"] = textOrNull(getDeviceID());
    // Replaces an earlier "deviceIds" member as a whole, so no old id stays behind.
    ensureMember(data, "deviceIds") = std::move(ids);
}

void KivTools::describeDevice(Json& data)
{
    applyDeviceIDs(data);
    data["deviceType"] = deviceType();
    data["deviceOSVersion"] = _natives->deviceCapabilities()->getOSVersion();
}

void KivTools::memLog()
{
    KivLogger::info("Memory Usage", numberToText(static_cast<double>(privateMemory()) / BYTES_PER_MEGABYTE) + " MB");
}

std::string KivTools::findDeviceID() const
{
    using KivSdkStorageConstants::DEVICE_ID_LOCAL_STORAGE_KEY;

    auto& storage = _natives->storage();
    // A stored id goes before the device's own, so an id once made up stays in use on later runs.
    if (auto stored = storage.loadText(DEVICE_ID_LOCAL_STORAGE_KEY))
        return std::move(*stored);

    auto id = _natives->deviceIDProvider()->getID();
    if (includes(UNUSABLE_DEVICE_IDS, id)) {
        id = Random::instance().guid();
        // Only a made-up id is stored, as it could not be obtained again. A usable one is read
        // from the device on each run.
        storage.storeText(DEVICE_ID_LOCAL_STORAGE_KEY, id);
    }
    return id;
}

}

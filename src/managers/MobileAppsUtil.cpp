/*
 * Opens a sibling app through its URL scheme when the device can open that, and otherwise its page
 * in the platform's store.
 */
#include "managers/MobileAppsUtil.h"

#include "logic/DeviceUtil.h"
#include "logic/Logger.h"
#include "nativeExtensions/DeviceCapabilities.h"
#include "platform/Settings.h"

namespace ombrix {

namespace {

/// Empty off the phones.
std::string storePage(std::string_view listing)
{
    const auto& settings = Settings::instance();
    const Json& ids = settings.value(listing);
    if (DeviceUtil::isiOS())
        return settings.text("stores.ios") + "/app/id" + textAt(ids, "appStoreId");
    if (DeviceUtil::isAndroid())
        return settings.text("stores.android") + "/store/apps/details?id=" + textAt(ids, "androidPackage");
    return {};
}

}

void MobileAppsUtil::launch(const std::string& scheme, std::string_view listing, std::string_view path)
{
    const std::string relativePath(path.starts_with('/') ? path.substr(1) : path);
    auto& capabilities = DeviceCapabilities::instance();
    const auto url = capabilities.canOpenURL(scheme) ? scheme + relativePath : storePage(listing);
    if (!url.empty())
        capabilities.openURL(url);
    Logger::info("[MobileAppsUtil]", "Opening url " + (url.empty() ? relativePath : url));
}

}

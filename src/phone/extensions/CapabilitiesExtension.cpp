#include "phone/extensions/CapabilitiesExtension.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "base/Url.h"
#include "phone/Phone.h"
#include "phone/WebBrowser.h"
#include "platform/DebugOutput.h"
#include "platform/Settings.h"

namespace ombrix {

namespace {

namespace capabilities = extension::capabilities;

constexpr auto ANDROID_API_LEVEL = "19";

/// On iOS, the first word of the system's name that begins with a digit.
std::string osVersion()
{
    if (Phone::isAndroid())
        return ANDROID_API_LEVEL;
    return firstWhere(split(Device::instance().facts().os, " "),
        [](const std::string& word) { return word.find_first_of("0123456789") == 0; });
}

/// The page of the phone's own store where the app is rated: iOS knows it by its store id, Android by its package.
void openRatingPage(const std::string& storeId, const std::string& package)
{
    const auto& settings = Settings::instance();
    if (Phone::isAndroid())
        WebBrowser::instance().open(
            settings.text("stores.android") + "/store/apps/details?id=" + encodeUrlComponent(package));
    else
        WebBrowser::instance().open(settings.text("stores.ios") + "/app/id" + encodeUrlComponent(storeId));
}

/// The game's own page on a social network, or its account on the short-message one: the local server has one page
/// for both.
void openSocialPage(const std::string& kind, const std::string& id)
{
    WebBrowser::instance().open(
        Settings::instance().text("links.socialPages") + "/" + kind + "/" + encodeUrlComponent(id));
}

}

CapabilitiesExtension::CapabilitiesExtension()
{
    define(this, capabilities::GET_DEVICE_MODEL, [] { return Device::instance().facts().model; });
    define(this, capabilities::GET_OS_VERSION, &osVersion);
    define(this, capabilities::CAN_OPEN_URL,
        [](const Json& arguments) { return WebBrowser::canOpen(textArgument(arguments, 0)); });
    define(this, capabilities::OPEN_URL,
        [](const Json& arguments) { WebBrowser::instance().open(textArgument(arguments, 0)); });
    define(this, capabilities::REDIRECT_TO_RATING,
        [](const Json& arguments) { openRatingPage(textArgument(arguments, 0), textArgument(arguments, 1)); });
    define(this, capabilities::REDIRECT_TO_PAGE,
        [](const Json& arguments) { openSocialPage("page", textArgument(arguments, 0)); });
    define(this, capabilities::REDIRECT_TO_TWITTER_ACCOUNT,
        [](const Json& arguments) { openSocialPage("account", textArgument(arguments, 0)); });
    define(this, capabilities::TRACE_LOG, [](const Json& arguments) {
        DebugOutput::write(textArgument(arguments, 1) + ": " + textArgument(arguments, 2));
    });
}

}

#pragma once

#include "platform/Settings.h"

#include <array>

/// The game's fixed values. Those that belong to a deployment are functions, and come from the settings.
namespace ombrix::GameConstants {

/// The game's name on the library's back-end.
inline constexpr auto APP_ID = "Ombrix";
/// The tutorial that a player must have completed.
inline constexpr int TUTORIAL_VERSION = 1;
/// Contacts are suggested only while the player has fewer matches than this.
inline constexpr int MAX_PVP_TO_DISPLAY_SUGGESTED_CONTACTS = 5;
/// In seconds. A match whose last quiz is older is deleted.
inline constexpr int PVP_EXPIRATION_TIME = 12 * 24 * 60 * 60;
inline constexpr auto LOCAL_DISCOVERY_SERVICE_NAME = "kivdiscovery";

inline constexpr auto FACEBOOK_PUBLISH_PERMISSIONS = "publish_actions";
inline constexpr auto FACEBOOK_PHOTOS_PERMISSIONS = "user_photos";
inline constexpr std::array FACEBOOK_READ_PERMISSIONS = { "email", "user_friends" };
inline constexpr auto TWITTER_ACCOUNT_ID = "PlayOmbrix";

inline std::string PRIVACY_POLICY_URL()
{
    return Settings::instance().text("links.privacyPolicy");
}
inline std::string TERMS_OF_USE_URL()
{
    return Settings::instance().text("links.termsOfUse");
}
inline std::string SUPPORT_URL()
{
    return Settings::instance().text("links.support");
}
/// The page that every share links to.
inline std::string SHARE_GAME_URL()
{
    return Settings::instance().text("links.play");
}
inline std::string SHARE_ICON_URL()
{
    return Settings::instance().text("links.icon");
}

inline std::string FACEBOOK_PAGE_ID()
{
    return Settings::instance().text("social.pageId");
}
/// The web page of TWITTER_ACCOUNT_ID, for a phone without the network's own app.
inline std::string TWITTER_PAGE_URL()
{
    return Settings::instance().text("social.shortMessagePage");
}
inline std::string PINTEREST_API_KEY()
{
    return Settings::instance().text("pinningAppId");
}
inline std::string ANDROID_PUSH_NOTIF_KEY()
{
    return Settings::instance().text("pushSenderId");
}

// The ad network's units.
inline std::string MOPUB_IOS_TABLET_BANNER_ZONE_ID()
{
    return Settings::instance().text("ads.ios.tablet.banner");
}
inline std::string MOPUB_IOS_TABLET_INTERSTITIAL_ZONE_ID()
{
    return Settings::instance().text("ads.ios.tablet.interstitial");
}
inline std::string MOPUB_IOS_PHONE_BANNER_ZONE_ID()
{
    return Settings::instance().text("ads.ios.phone.banner");
}
inline std::string MOPUB_IOS_PHONE_INTERSTITIAL_ZONE_ID()
{
    return Settings::instance().text("ads.ios.phone.interstitial");
}
inline std::string MOPUB_ANDROID_TABLET_BANNER_ZONE_ID()
{
    return Settings::instance().text("ads.android.tablet.banner");
}
inline std::string MOPUB_ANDROID_TABLET_INTERSTITIAL_ZONE_ID()
{
    return Settings::instance().text("ads.android.tablet.interstitial");
}
inline std::string MOPUB_ANDROID_PHONE_BANNER_ZONE_ID()
{
    return Settings::instance().text("ads.android.phone.banner");
}
inline std::string MOPUB_ANDROID_PHONE_INTERSTITIAL_ZONE_ID()
{
    return Settings::instance().text("ads.android.phone.interstitial");
}

}

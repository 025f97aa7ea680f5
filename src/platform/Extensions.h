#pragma once

#include <string>

/// What the app and the phone say to each other over the Bridge: for each native extension its id, its functions with
/// their arguments and results, and its status codes with their levels. A phone supports an extension by providing it.
///
/// A function marked "query" is answered later. It gets a ticket as a further, last argument and returns true; its
/// answer is the status answerCode(ticket), with a JSON text as the level.
namespace ombrix::extension {

inline std::string answerCode(int ticket)
{
    return "ANSWER_" + std::to_string(ticket);
}

/// A status of several extensions: a line for the log.
inline constexpr auto LOGGING = "LOGGING";

namespace social {
inline constexpr auto ID = "com.corvantis.Social";

inline constexpr auto SET_LOG_ENABLED = "logEnabled"; ///< (flag)
inline constexpr auto INIT = "init"; ///< (app id, false, URL-scheme suffix or null)
inline constexpr auto ACTIVATE_APP = "activateApp";
inline constexpr auto IS_SESSION_OPEN = "isSessionOpen"; ///< -> flag
inline constexpr auto ACCESS_TOKEN = "accessToken"; ///< -> text or null
inline constexpr auto EXPIRATION_TIMESTAMP = "expirationTimestamp"; ///< -> number
inline constexpr auto CLOSE_SESSION = "closeSessionAndClearTokenInformation";

/// Queries (permission names) -> { "success", "userCancelled", "error" }. Opening also takes false.
inline constexpr auto OPEN_SESSION = "openSessionWithReadPermissions";
inline constexpr auto REAUTHORIZE_READ = "reauthorizeSessionWithReadPermissions";
inline constexpr auto REAUTHORIZE_PUBLISH = "reauthorizeSessionWithPublishPermissions";

inline constexpr auto REQUEST = "requestWithGraphPath"; ///< Query (path, parameters or null, method) -> answer
inline constexpr auto DIALOG = "dialog"; ///< Query (one of the two below, parameters) -> answer
inline constexpr auto REQUEST_DIALOG = "apprequests";
inline constexpr auto FEED_DIALOG = "feed";
inline constexpr auto CAN_PRESENT_SHARE_DIALOG = "canPresentShareDialog"; ///< -> flag
inline constexpr auto SHARE_LINK_DIALOG = "shareLinkDialog"; ///< (link, name, caption, description, picture address)
}

namespace push {
inline constexpr auto ID = "com.corvantis.PushNotification";

inline constexpr auto REGISTER = "registerPush"; ///< (sender id or null)
inline constexpr auto SET_BADGE = "setBadgeNb"; ///< (number)
inline constexpr auto SEND_LOCAL = "sendLocalNotification"; ///< (message, seconds, title, recurrence[, id])
inline constexpr auto CANCEL_LOCAL = "cancelLocalNotification"; ///< ([id])
inline constexpr auto SET_IN_FOREGROUND = "setIsAppInForeground"; ///< (flag)
inline constexpr auto FETCH_STARTER = "fetchStarterNotification";

inline constexpr auto TOKEN_SUCCESS = "TOKEN_SUCCESS"; ///< The token.
inline constexpr auto TOKEN_FAIL = "TOKEN_FAIL"; ///< The reason.

/// The level of each is the notification's parameters as JSON.
inline constexpr auto COMING_FROM_NOTIFICATION = "COMING_FROM_NOTIFICATION";
inline constexpr auto APP_STARTING = "APP_STARTING_FROM_NOTIFICATION";
inline constexpr auto APP_BROUGHT_TO_FOREGROUND = "APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION";
inline constexpr auto APP_STARTED_IN_BACKGROUND = "APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION";
inline constexpr auto RECEIVED_IN_FOREGROUND = "NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND";
}

namespace analytics {
inline constexpr auto ID = "com.corvantis.Analytics";

inline constexpr auto SET_CRASH_REPORTING = "setCrashReportingEnabled"; ///< (flag)
inline constexpr auto SET_APP_VERSION = "setAppVersion"; ///< (version)
inline constexpr auto START_SESSION = "startSession"; ///< (secret key)
inline constexpr auto STOP_SESSION = "stopSession";
inline constexpr auto SET_USER_ID = "setUserId"; ///< (id)
inline constexpr auto SET_USER_INFO = "setUserInfo"; ///< (age, gender)
inline constexpr auto SET_SEND_EVENTS_ON_PAUSE = "setSendEventsOnPause"; ///< (flag)
inline constexpr auto LOG_EVENT = "logEvent"; ///< (name, keys, values)
inline constexpr auto START_TIMED_EVENT = "startTimedEvent"; ///< (name)
inline constexpr auto STOP_TIMED_EVENT = "stopTimedEvent"; ///< (name)
inline constexpr auto LOG_ERROR = "logError"; ///< (id, message)
}

/// Each advertisement has a context of its own, whose first call creates it. Disposing of the context ends it.
namespace ads {
inline constexpr auto ID = "com.corvantis.Advertising";
inline constexpr auto BANNER_CONTEXT = "banner";
inline constexpr auto INTERSTITIAL_CONTEXT = "interstitial";

inline constexpr auto SET_APPLICATION_TRACKING = "setApplicationTracking"; ///< (store id), without a context type
inline constexpr auto LOAD = "load";
inline constexpr auto SHOW = "show";

inline constexpr auto CREATE_BANNER = "createBanner"; ///< (unit id, size code)
inline constexpr auto REMOVE = "remove";
inline constexpr auto SET_AUTOREFRESH = "autorefresh"; ///< (flag)
inline constexpr auto SET_WIDTH = "width"; ///< (pixels)
inline constexpr auto SET_HEIGHT = "height"; ///< (pixels)
inline constexpr auto CREATIVE_WIDTH = "creativeWidth"; ///< -> pixels
inline constexpr auto CREATIVE_HEIGHT = "creativeHeight"; ///< -> pixels
inline constexpr auto MOVE_TO_DEFAULT_POSITION = "moveToDefaultPosition";

inline constexpr auto CREATE_INTERSTITIAL = "createInterstitial"; ///< (unit id)
inline constexpr auto IS_READY = "isReady"; ///< -> flag

inline constexpr auto LOADED = "adLoaded";
inline constexpr auto LOADING_FAILED = "adLoadingFailed";
inline constexpr auto CLOSED = "adClosed";
}

/// One extension for each kind of phone, with the same functions. A function that fails returns { "error": text }.
namespace games {
inline constexpr auto IOS_ID = "com.corvantis.GameCenter";
inline constexpr auto ANDROID_ID = "com.corvantis.GooglePlayGames";

inline constexpr auto SIGN_IN = "signIn";
inline constexpr auto SIGN_OUT = "signOut"; ///< Android only.
inline constexpr auto START_AT_LAUNCH = "startAtLaunch"; ///< Android only: signs in, or not, by its own rules.
inline constexpr auto REPORT_ACHIEVEMENT = "reportAchievement"; ///< (id[, completion from 0 to 1])
inline constexpr auto SHOW_ACHIEVEMENTS = "showStandardAchievements";

inline constexpr auto PLAYER_AUTHENTICATED = "localPlayerAuthenticated";
inline constexpr auto PLAYER_NOT_AUTHENTICATED = "localPlayerNotAuthenticated";
inline constexpr auto ACHIEVEMENT_REPORTED = "achievementReported";
inline constexpr auto ACHIEVEMENT_REPORT_FAILED = "achievementReportFailed";
inline constexpr auto SCORE_REPORTED = "scoreReported";
inline constexpr auto SCORE_REPORT_FAILED = "scoreReportFailed";

/// Android's statuses, in place of the above.
inline constexpr auto ON_SIGN_IN_SUCCESS = "ON_SIGN_IN_SUCCESS";
inline constexpr auto ON_SIGN_OUT_SUCCESS = "ON_SIGN_OUT_SUCCESS";
inline constexpr auto ON_SIGN_IN_FAIL = "ON_SIGN_IN_FAIL";
}

namespace backgroundFetch {
inline constexpr auto ID = "com.corvantis.BackgroundFetch";

inline constexpr auto REGISTER = "register"; ///< (kind, secret address)
inline constexpr auto DATA = "data"; ///< -> the answer of the last fetch, or null
inline constexpr auto CLEAR_DATA = "clearData";
inline constexpr auto CANCEL_ALL = "cancelAll";
}

/// Secret texts that several apps share: the family's login, and what the watch reads. The context type names the
/// group that has access.
namespace sharedStore {
inline constexpr auto SINGLE_SIGN_ON_ID = "com.corvantis.SingleSignOn";
inline constexpr auto APP_GROUP_ID = "com.corvantis.AppGroup";

inline constexpr auto SET_VALUE = "setValueForKey"; ///< (key, text); null removes it
inline constexpr auto GET_VALUE = "getValueForKey"; ///< Query (key) -> text or null
inline constexpr auto REMOVE_VALUE = "removeValueForKey"; ///< (key)
inline constexpr auto SYNCHRONIZE = "synchronize";
}

namespace capabilities {
inline constexpr auto ID = "com.corvantis.DeviceCapabilities";

inline constexpr auto HAS_SMS = "hasSMS"; ///< -> flag
inline constexpr auto SEND_WITH_SMS = "sendWithSms"; ///< (message, recipient or null)
inline constexpr auto HAS_TWITTER = "hasTwitter"; ///< -> flag
inline constexpr auto SEND_WITH_TWITTER = "sendWithTwitter"; ///< (message)
inline constexpr auto REDIRECT_TO_TWITTER_ACCOUNT = "redirectToTwitterAccount"; ///< (handle)
inline constexpr auto CAN_POST_PICTURE_ON_TWITTER = "canPostPictureOnTwitter"; ///< -> flag
inline constexpr auto POST_PICTURE_ON_TWITTER = "postPictureOnTwitter"; ///< (message, picture)
inline constexpr auto HAS_INSTAGRAM = "hasInstagramEnabled"; ///< -> flag
inline constexpr auto POST_PICTURE_ON_INSTAGRAM = "postPictureOnInstagram"; ///< (message, picture, x, y, width, height)
inline constexpr auto REDIRECT_TO_RATING = "redirectToRating"; ///< (store id, app name)
inline constexpr auto REDIRECT_TO_PAGE = "redirectToPageId"; ///< (page id)
inline constexpr auto PROCESS_REFERRAL_LINK = "processReferralLink"; ///< (address)
inline constexpr auto OPEN_EXTERNAL_APPLICATION = "openExternalApplication"; ///< (schemes, store address or null)
inline constexpr auto CAN_OPEN_URL = "canOpenURL"; ///< (address) -> flag
inline constexpr auto OPEN_URL = "openURL"; ///< (address)
inline constexpr auto GET_DEVICE_MODEL = "getDeviceModel"; ///< -> text
inline constexpr auto GET_OS_VERSION = "getOSVersion"; ///< -> text; on Android the API level
inline constexpr auto SET_LOGGING = "setLogging"; ///< (flag)
inline constexpr auto TRACE_LOG = "traceLog"; ///< (priority, tag, text)

inline constexpr auto URL_OPENED = "OPEN_URL"; ///< "STORE" or "APP".
}

namespace photoAlbum {
inline constexpr auto ID = "com.corvantis.PhotoAlbum";

inline constexpr auto ADD_PICTURE = "addPicture"; ///< Query (picture) -> whether it was saved
}

namespace deviceId {
inline constexpr auto ID = "com.corvantis.DeviceId";

inline constexpr auto GET_ID = "getID"; ///< Query (salt) -> text or null
inline constexpr auto GET_VENDOR_ID = "getIDFV"; ///< Query -> text or null
inline constexpr auto GET_ADVERTISING_ID = "getIDFA"; ///< Query -> text or null
}

namespace network {
inline constexpr auto ID = "com.corvantis.NetworkInfo";

inline constexpr auto IS_CONNECTED = "isConnected"; ///< -> flag
inline constexpr auto IS_ON_WIFI = "isConnectedWithWIFI"; ///< -> flag

inline constexpr auto CHANGED = "NETWORK_CHANGE";
}

namespace alert {
inline constexpr auto ID = "com.corvantis.Alert";

inline constexpr auto SHOW = "showAlert"; ///< (title, message, button label)
}

namespace share {
inline constexpr auto ID = "com.corvantis.NativeShare";

inline constexpr auto INIT_FOR_PINTEREST = "initForPinterest"; ///< (app id)

/// (sheet[, picture, its address or null, play link]). The sheet holds "hasDefaultLink", "defaultText", "facebookText"
/// and "twitterText", and may hold "defaultLink", "facebookLink" and "pinterestImageLink".
inline constexpr auto SHOW = "showShare";

inline constexpr auto SUCCESS = "NATIVE_SHARE_SUCCESS"; ///< The activity type. A dismissed sheet sends nothing.
}

namespace nearby {
inline constexpr auto ID = "com.corvantis.NearbyPeers";

inline constexpr auto START_ASSISTANT = "startAssistant"; ///< (service type, peer name)
inline constexpr auto STOP_ASSISTANT = "stopAssistant";
inline constexpr auto START_DISCOVERY = "startDiscovery"; ///< (service type, peer name)
inline constexpr auto STOP_DISCOVERY = "stopDiscovery";

inline constexpr auto FOUND_PEER = "FOUND_PEER_EVENT"; ///< The peer's name.
}

namespace keyboard {
inline constexpr auto ID = "com.corvantis.KeyboardSize";

inline constexpr auto GET_HEIGHT = "getKeyboardHeight"; ///< -> pixels; 0 while it is down
inline constexpr auto GET_TOP = "getKeyboardY"; ///< -> pixels
inline constexpr auto ADJUST_NOTHING = "setKeyboardAdjustNothing";
}

}

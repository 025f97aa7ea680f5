/*
 * Connects the game to the push extension and keeps what must outlast a run in storage. init
 * subscribes the handlers; registerForPushNotifications then asks for permission, and a token that
 * comes back is stored by onToken, where token() finds it. Two marker files record that the player
 * was asked and that a token was received.
 */
#include "managers/PushNotificationManager.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/services/app/KivApp.h"
#include "logic/Logger.h"
#include "nativeExtensions/PushNotification.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

using Notice = PushNotificationEvent;

constexpr auto LOG_TAG = "PushNotificationManager";
constexpr auto TOKEN_KEY = "PushNotificationToken.file";
constexpr auto HAS_ASKED_KEY = "HasAskedPushNotificationPermission.file";
constexpr auto HAS_ACCEPTED_KEY = "HasAcceptedPushNotificationPermission.file";

// Writes the marker only if it is absent, so repeated registrations and tokens cause no further
// writes. Its presence is what counts, not its text.
void mark(std::string_view key)
{
    if (!Kiv::storage().exists(key))
        Kiv::storage().storeText(key, "OK");
}

}

PushNotificationManager::PushNotificationManager(std::string senderId)
    : _senderId(std::move(senderId))
{
}

void PushNotificationManager::init()
{
    auto& push = PushNotification::getInstance();
    // The token is stored through this listener alone, so init has to come before
    // registerForPushNotifications.
    push.event(Notice::PERMISSION_GIVEN_WITH_TOKEN_EVENT).add(this, &PushNotificationManager::onToken);
    for (const auto* type : { Notice::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT,
             Notice::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT })
        push.event(type).add(this, &PushNotificationManager::onNotification);
    // A notification that started the app goes to the same handler as those that arrive later.
    push.addListenerForStarterNotifications(this, &PushNotificationManager::onNotification);
}

void PushNotificationManager::setBadgeNumberValue(int value)
{
    PushNotification::getInstance().setBadgeNumberValue(value);
}

void PushNotificationManager::sendLocalNotification(
    const std::string& message, std::int64_t timestamp, int recurrenceType, int id)
{
    PushNotification::getInstance().sendLocalNotification(message, timestamp, KivApp::KESTROVA, recurrenceType, id);
}

void PushNotificationManager::cancelLocalNotification(int id)
{
    PushNotification::getInstance().cancelLocalNotification(id);
}

void PushNotificationManager::registerForPushNotifications()
{
    // Marked before the request, so it says that the player was asked, whatever the answer.
    mark(HAS_ASKED_KEY);
    PushNotification::getInstance().registerForPushNotification(_senderId);
}

std::string PushNotificationManager::token() const
{
    return toText(Kiv::storage().loadSealed(TOKEN_KEY));
}

void PushNotificationManager::disableNotificationDisplay(bool isDisabled)
{
    // The display is held back by telling the extension that the app is in the foreground: true
    // hides notifications, false lets them show.
    PushNotification::getInstance().setIsAppInForeground(isDisabled);
}

void PushNotificationManager::onToken(const PushNotificationEvent& event)
{
    // A token counts as consent. The mark is not taken back here if the permission is withdrawn
    // later.
    mark(HAS_ACCEPTED_KEY);
    // The token itself stays out of the log, as it is stored sealed.
    Logger::info(LOG_TAG, "Received push token");
    Kiv::storage().storeSealed(TOKEN_KEY, event.token);
}

void PushNotificationManager::onNotification(const PushNotificationEvent& event)
{
    // Any type but the foreground one is logged as "background".
    const bool isInForeground = event.type == Notice::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT;
    Logger::info(LOG_TAG,
        fmt::format("Received push notification in {} with params: {}", isInForeground ? "foreground" : "background",
            toJsonText(event.parameters)));
}

}

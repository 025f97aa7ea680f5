#pragma once

#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

struct PushNotificationEvent {
    static constexpr auto PERMISSION_GIVEN_WITH_TOKEN_EVENT = "permissiongivenwithtokenevent";
    static constexpr auto PERMISSION_REFUSED_EVENT = "permissionRefusedEvent";
    static constexpr auto COMING_FROM_NOTIFICATION_EVENT = "comingFromNotificationEvent";
    static constexpr auto APP_STARTING_FROM_NOTIFICATION_EVENT = "startingFromNotificationEvent";
    static constexpr auto APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT
        = "BroughtToForegroundFromNotificationEvent";
    static constexpr auto APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT
        = "StartedInBackgroundFromNotificationEvent";
    static constexpr auto NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT = "NotificationReceivedWhenInForegroundEvent";

    std::string type;
    std::string token = {};
    std::string errorCode = {};
    std::string errorMessage = {};
    /// Null when the notification has none that can be read.
    Json parameters = {};
};

/// The extension for remote and local notifications.
class PushNotification : public Singleton<PushNotification> {
public:
    enum Recurrence { RECURRENCE_NONE, RECURRENCE_DAILY, RECURRENCE_WEEK, RECURRENCE_MONTH, RECURRENCE_YEAR };
    static constexpr int DEFAULT_LOCAL_NOTIFICATION_ID = 0;

    PushNotification();

    static PushNotification& getInstance() { return instance(); }
    static bool isPushNotificationSupported() { return NativeExtension::isPhonePlatform(); }

    /// The events of one of PushNotificationEvent's types.
    Signal<PushNotificationEvent>& event(const std::string& type) { return _events[type]; }

    /// Listens as Signal::add() does, and asks for the notification that started the app, if one did.
    template<std::derived_from<Owner> Self, class Function>
    void addListenerForStarterNotifications(Self* owner, Function listener)
    {
        event(PushNotificationEvent::APP_STARTING_FROM_NOTIFICATION_EVENT).add(owner, std::move(listener));
        fetchStarterNotification();
    }

    /// The token, or the refusal, follows as an event.
    void registerForPushNotification(const std::string& projectId = {});
    void setBadgeNumberValue(int value);
    void setIsAppInForeground(bool isInForeground);

    /// `timestamp` is in seconds since the epoch.
    void sendLocalNotification(const std::string& message, std::int64_t timestamp, const std::string& title,
        int recurrenceType = RECURRENCE_NONE, int notificationId = DEFAULT_LOCAL_NOTIFICATION_ID);
    void cancelLocalNotification(int notificationId = DEFAULT_LOCAL_NOTIFICATION_ID);

private:
    void fetchStarterNotification();
    void onStatus(const std::string& code, const std::string& level);
    void dispatch(const PushNotificationEvent& notice) { event(notice.type).dispatch(notice); }

    NativeExtension _extension;
    std::map<std::string, Signal<PushNotificationEvent>> _events;
};

}

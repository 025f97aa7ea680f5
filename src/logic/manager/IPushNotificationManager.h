#pragma once

#include <cstdint>
#include <string>

namespace ombrix {

/// Remote and local notifications, and the number on the app's icon.
class IPushNotificationManager {
public:
    virtual ~IPushNotificationManager() = default;

    virtual void setBadgeNumberValue(int value) = 0;

    /// `timestamp` is in seconds since the epoch. The id 0 means none.
    virtual void sendLocalNotification(
        const std::string& message, std::int64_t timestamp, int recurrenceType = 0, int id = 0)
        = 0;
    virtual void cancelLocalNotification(int id) = 0;

    virtual void registerForPushNotifications() = 0;
    /// Empty until one has arrived.
    virtual std::string token() const = 0;

    /// True while the app is in the foreground, so that the phone shows no incoming notification.
    virtual void disableNotificationDisplay(bool isDisabled) = 0;
};

}

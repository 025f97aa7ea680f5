#pragma once

#include "base/Owner.h"
#include "logic/manager/IPushNotificationManager.h"

namespace ombrix {

struct PushNotificationEvent;

/// Notifications through their extension. The latest push token is kept sealed, across runs and log-outs. A
/// notification that reaches the app is only logged.
class PushNotificationManager final : public Owner, public IPushNotificationManager {
public:
    explicit PushNotificationManager(std::string senderId);

    void setBadgeNumberValue(int value) override;
    void sendLocalNotification(
        const std::string& message, std::int64_t timestamp, int recurrenceType = 0, int id = 0) override;
    void cancelLocalNotification(int id) override;
    void registerForPushNotifications() override;
    std::string token() const override;
    void disableNotificationDisplay(bool isDisabled) override;

private:
    void init() override;
    void onToken(const PushNotificationEvent& event);
    void onNotification(const PushNotificationEvent& event);

    std::string _senderId;
};

}

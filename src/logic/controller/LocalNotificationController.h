#pragma once

#include "base/Scope.h"

#include <vector>

namespace ombrix {

class KivMultiplayerGame;

/// Plans the reminders that the device shows while the game is closed. Times are in seconds since the epoch.
class LocalNotificationController : public Singleton<LocalNotificationController> {
public:
    /// Four reminders for somebody who has not logged in, planned once for each installation.
    void setupRetentionNotification();
    void cancelRetention();

    /// Replaces the warnings that come a day before a match expires on the player's turn.
    void setupPvpExpiredNotification(const std::vector<Ref<KivMultiplayerGame>>& gameData, double todayTimestamp);

    /// Each of these two replaces its last one.
    void setupNextTurnBotNotification(double nextGameTimestamp);
    void setupWeeklyResetNotification(double nextResetTimestamp);
};

}

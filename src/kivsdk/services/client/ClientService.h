#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "platform/Timer.h"

namespace ombrix {

/// Brings a logged-in client up to date in one request, and keeps it so if the host switches the refresh on.
/// Hosts reach it through Kiv::clientInit() and Kiv::setRefresh().
class ClientService : public Singleton<ClientService> {
public:
    static constexpr double DEFAULT_REFRESH_DELAY = 15'000;

    ClientService();

    /// Applies the answer and removes the groups, contacts and reminders that it no longer lists. Gives the answer, or
    /// null if the player has logged out meanwhile.
    Future<Json> clientInit(std::vector<std::string> fields, const std::string& pushToken = {});

    /// Asks for what has changed now, and starts the period again with the answer.
    void refresh();

    /// The timer starts with the next answer.
    void setClientRefresh(bool isEnabled, double delay = DEFAULT_REFRESH_DELAY);
    void setClientRefreshRate(double delay = DEFAULT_REFRESH_DELAY);
    void setUpdateTime(std::string updateTime) { _latestUpdateTime = std::move(updateTime); }

    Future<double> serverTime();

    /// Takes "updateTime", "refreshRate" and "channel" from any answer that has them.
    void applyChannelData(const Json& answer);

private:
    void init() override;
    bool requestChanges();
    /// False when nobody is logged in to take the answer.
    bool apply(const Json& answer, bool wipeOut);

    std::string _latestUpdateTime;
    bool _isRefreshEnabled = false;
    Timer _refreshTimer { DEFAULT_REFRESH_DELAY };
    int _timezoneOffset;
};

}

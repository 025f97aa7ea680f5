#pragma once

#include "base/Scope.h"

#include <limits>
#include <string>

namespace ombrix {

/// The game clock, which is the server's time carried on by the device, and the weekly tournament, which runs from one
/// Monday 00:00 UTC to the next.
class WeeklyResultController : public Singleton<WeeklyResultController> {
public:
    /// Sets the clock, in seconds since the epoch, and plans the notice of the week's end.
    void syncWithServer(double serverTime);

    /// In seconds since the epoch; not a number until the clock has been set.
    double getCurrentTimestamp() const;
    /// From 1 to a whole week.
    int getRemainingSecondsBeforeTournamenentEnds() const;
    /// "2026-51". Weeks count from the year's first Monday, and the days before it keep the number of the last December
    /// week. The id keys the wins of a match, so both players must work it out alike.
    std::string getCurrentWeekId() const;

    /// Whether the player's record tracks another week than this one, or none.
    bool shouldWaitSyncData() const;
    /// The way home that first shows the results of a week that has ended.
    void showWeeklyResultScreenIfNecessary();
    /// With `waitForPvp` the matches are fetched first; the cached ones serve when that fails.
    void showWeeklyResultScreen(bool waitForPvp = false);
    /// The player has seen those results: the tracking moves on to this week.
    void resetTracking();

private:
    bool hasTrackedWeekEnded() const;

    double _serverTime = std::numeric_limits<double>::quiet_NaN();
    double _timeFetched = 0;
};

}

/*
 * Carries the server's time forward with the device's elapsed time and derives the tournament week
 * from it. The week id is compared with the one in the player's record: a different one means
 * results to show, an empty one means tracking has yet to begin. Times are cut to whole UTC
 * seconds before any calendar work.
 */
#include "logic/controller/WeeklyResultController.h"

#include "base/Text.h"
#include "logic/GameNativeServices.h"
#include "logic/IScreenManager.h"
#include "logic/Logger.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/LocalNotificationController.h"
#include "logic/controller/PvpController.h"
#include "logic/manager/ITracker.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Clock.h"

#include <chrono>
#include <fmt/format.h>

namespace ombrix {

namespace {

namespace chrono = std::chrono;

/// Whatever is no time of the calendar reads as 0.
chrono::sys_seconds toUtc(double timestamp)
{
    // An unset clock is not a number, fails both comparisons and so reads as 0. The upper bound
    // also keeps the cast within range.
    constexpr double YEAR_10000 = 253'402'300'800;
    const bool isValid = timestamp >= 0 && timestamp < YEAR_10000;
    return chrono::sys_seconds(chrono::seconds(isValid ? static_cast<std::int64_t>(timestamp) : 0));
}

chrono::sys_days mondayBefore(chrono::sys_seconds time)
{
    const auto day = chrono::floor<chrono::days>(time);
    // Weekday subtraction wraps around the week and gives 0 to 6 days: 0 on a Monday, 6 on a
    // Sunday.
    return day - (chrono::weekday(day) - chrono::Monday);
}

}

void WeeklyResultController::syncWithServer(double serverTime)
{
    _serverTime = serverTime;
    _timeFetched = Clock::instance().elapsed();

    // The remaining time is worked out from the two fields above, so they must be set first.
    const double resetTime = serverTime + getRemainingSecondsBeforeTournamenentEnds();
    Logger::info("setting local notification for ts", numberToText(resetTime));
    LocalNotificationController::instance().setupWeeklyResetNotification(resetTime);
}

double WeeklyResultController::getCurrentTimestamp() const
{
    // Elapsed time counts in milliseconds: 2500 of them after a sync at 1000 give 1002.5.
    return _serverTime + (Clock::instance().elapsed() - _timeFetched) / 1000;
}

int WeeklyResultController::getRemainingSecondsBeforeTournamenentEnds() const
{
    const auto now = toUtc(getCurrentTimestamp());
    // Monday 00:00:00 gives 604800 and Sunday 23:59:59 gives 1. It is never 0, because at midnight
    // the next week has begun.
    return static_cast<int>((mondayBefore(now) + chrono::weeks(1) - now).count());
}

std::string WeeklyResultController::getCurrentWeekId() const
{
    const auto now = toUtc(getCurrentTimestamp());
    const chrono::year_month_day today(chrono::floor<chrono::days>(now));
    // A week has the number of its Monday among the Mondays of that day's year.
    const auto monday = mondayBefore(now);
    // Monday 5 January 2026 lies 4 days after New Year, which is 0 whole weeks, so its number is
    // 1; 12 January, 11 days after, gets 2.
    const chrono::sys_days newYear(chrono::year_month_day(monday).year() / chrono::January / 1);
    return fmt::format(
        "{}-{}", static_cast<int>(today.year()), chrono::floor<chrono::weeks>(monday - newYear).count() + 1);
}

bool WeeklyResultController::shouldWaitSyncData() const
{
    return UserProxy::instance().getTrackingWeekId() != getCurrentWeekId();
}

bool WeeklyResultController::hasTrackedWeekEnded() const
{
    // Without the first test, a player who tracks no week yet would be shown results.
    return !UserProxy::instance().getTrackingWeekId().empty() && shouldWaitSyncData();
}

void WeeklyResultController::showWeeklyResultScreenIfNecessary()
{
    if (hasTrackedWeekEnded())
        return showWeeklyResultScreen(true);
    if (UserProxy::instance().getTrackingWeekId().empty())
        UserProxy::instance().setTrackingWeekId(getCurrentWeekId());
    PvpController::instance().showPvpList();
}

void WeeklyResultController::showWeeklyResultScreen(bool waitForPvp)
{
    screens().showLoadingScreen();
    // The match fetch runs alongside the destinations, which the categories follow. The screen
    // waits for both of those to succeed, but accepts either outcome of the matches.
    const auto destinations = SelectionDBProxy::instance().checkDestinationLoaded();
    const auto matches = waitForPvp ? PvpController::instance().fetchPvps() : Future<Unit>::completed();
    destinations.chain([] { return SelectionDBProxy::instance().checkCategoriesLoaded(); }).onSuccess([matches] {
        matches.onResult([] {
            // A log-out also ends the fetch.
            if (UserProxy::instance().isUserRegistered())
                screens().showWeeklyResultScreen();
        });
    });
    // The automatic showing passes true and is not counted as a selection.
    if (!waitForPvp)
        natives().tracker->logEvent(AnalyticsConstants::SELECT_WEEKLY_TRAVEL);
}

void WeeklyResultController::resetTracking()
{
    if (hasTrackedWeekEnded())
        UserProxy::instance().setTrackingWeekId(getCurrentWeekId());
}

}

/*
 * Checks how the weekly tournament divides time and when its results appear. The week follows from
 * the server's time, counted in UTC, and the plays tracked in a week are kept until its results
 * have been seen. The tests move the clock to around a Monday, restart or refresh the session, and
 * watch which screen comes up.
 */
#include "logic/controller/PvpController.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/proxy/UserProxy.h"
#include "support/GameTest.h"

namespace ombrix {

namespace {

/// 15 June 2026, 00:00 UTC.
constexpr double NEXT_MONDAY = 1'781'481'600;

WeeklyResultController& weekly()
{
    return WeeklyResultController::instance();
}

class WeeklyResultTest : public GameTest {
protected:
    // The clock jumps by a distance in milliseconds, so the wanted time in seconds is converted
    // and the present one taken off.
    void restartAt(double time)
    {
        clock().jumpCalendar(time * 1000 - clock().now());
        restart();
    }

    // Leaves as a player does: the tracking is reset first, as otherwise the list could lead
    // straight back to the results.
    void leaveResults()
    {
        awaitScreen("WeeklyResultScreen");
        weekly().resetTracking();
        PvpController::instance().showPvpList();
        settle();
    }
};

TEST_F(WeeklyResultTest, WeeksRunFromMondayInUtc)
{
    struct Case {
        const char* date;
        double time;
        const char* weekId;
        int remaining;
    };
    // The remaining time runs to the next Monday at 00:00 UTC: from Wednesday 31 December 2025
    // that is five days of 86,400 seconds, 432,000, and from Thursday four, 345,600.
    const Case cases[] = {
        { "Sunday, the last second", NEXT_MONDAY - 1, "2026-23", 1 },
        { "Monday, the first", NEXT_MONDAY, "2026-24", 604'800 },
        { "Monday 1 January 2024", 1'704'067'200, "2024-1", 604'800 },
        { "Wednesday 31 December 2025", 1'767'139'200, "2025-52", 432'000 },
        { "Thursday 1 January 2026", 1'767'225'600, "2026-52", 345'600 },
        { "Monday 5 January 2026", 1'767'571'200, "2026-1", 604'800 },
    };
    // Nothing has been synchronised yet, so the week is that of time 0, a Thursday.
    EXPECT_EQ(weekly().getCurrentWeekId(), "1970-52");
    // An offset of ten hours puts local midnight elsewhere, and the weeks must not follow it.
    clock().setTimezoneOffset(-600);
    for (const auto& [date, time, weekId, remaining] : cases) {
        weekly().syncWithServer(time);
        EXPECT_EQ(weekly().getCurrentWeekId(), weekId) << date;
        EXPECT_EQ(weekly().getRemainingSecondsBeforeTournamenentEnds(), remaining) << date;
        EXPECT_EQ(gameNatives.push->planned.at(2).timestamp, static_cast<std::int64_t>(time) + remaining) << date;
    }
}

TEST_F(WeeklyResultTest, CrossingMondayShowsTheResultsOnce)
{
    startPlaying("ada");
    restartAt(NEXT_MONDAY - 30);
    awaitScreen("PvpScreen");
    UserProxy::instance().trackPlay("usa", "wildlife", 7);

    // From 30 seconds before Monday, 31 seconds lead one second into the new week. The refresh
    // then makes the game notice.
    wait(31'000);
    SessionController::instance().refreshSession();
    awaitScreen("WeeklyResultScreen");
    // The seven images belong to the week that has ended, so they must outlast its end until the
    // results are left.
    EXPECT_EQ(UserProxy::instance().getTrackedImageGuessed(), 7);
    leaveResults();
    EXPECT_EQ(UserProxy::instance().getTrackedImageGuessed(), 0);

    weekly().showWeeklyResultScreenIfNecessary();
    awaitScreen("PvpScreen");
    restart();
    awaitScreen("PvpScreen");
}

TEST_F(WeeklyResultTest, TheResultsShowAlsoWhenTheMatchesCannotBeFetched)
{
    startPlaying("ada");
    // The list never arrives, and the results must not wait for it.
    backend.dropRequests({ "/game/list", LocalBackend::ALWAYS });
    restartAt(NEXT_MONDAY);
    leaveResults();
    EXPECT_EQ(UserProxy::instance().getTrackingWeekId(), "2026-24");
}

}

}

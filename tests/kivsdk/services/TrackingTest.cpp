/*
 * Follows tracking events from trackEvent() to the requests that carry them, and checks when a new
 * session begins and when performance is reported. Time is simulated through wait() and the clock,
 * while restart() shows what survives in storage.
 */
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/tracking/ITracker.h"
#include "kivsdk/services/tracking/TrackingService.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "support/LibraryTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class TrackingTest : public LibraryTest {
protected:
    /// The names of the events sent since the last call.
    std::vector<std::string> sentEvents()
    {
        settle();
        std::vector<std::string> names;
        // Taking the requests also clears them, so a call whose result is ignored still resets the
        // record.
        for (const auto& request : backend.takeRequests()) {
            const auto events = request.json("eventData");
            for (const Json& event : elements(events))
                names.push_back(textAt(event, "eventName"));
        }
        return names;
    }

    void leaveFor(double milliseconds)
    {
        // Passes the time in the background and then returns to the foreground.
        Application::instance().setActive(false);
        wait(milliseconds);
        Application::instance().setActive(true);
    }
};

TEST_F(TrackingTest, EventsOfALoggedInPlayerWaitThroughARestartAndAFailedBatch)
{
    const auto installId = Kiv::tracking().installId();
    signUpHere("ada");
    Kiv::tracking().trackEvent("tap a button");
    Kiv::tracking().trackEvent("tap a button");
    // The taps are not sent yet; they wait for a batch.
    EXPECT_THAT(sentEvents(), ElementsAre("sessionStart", "loginAttempt"));

    restart();
    EXPECT_EQ(Kiv::tracking().installId(), installId);
    // Makes batch requests fail, so the waiting events have to be kept and sent later.
    backend.dropRequests({ "/tracking/event/batch", 2 });
    Kiv::tracking().trackEvent("urgent", {}, true);
    sentEvents();

    Kiv::tracking().setBatchTimer(true);
    wait(30'000);
    // Everything arrives in the order tracked, across the restart. Only the first space of a name
    // becomes an underscore.
    EXPECT_THAT(sentEvents(), ElementsAre("loginSuccess", "tap_a button", "tap_a button", "sessionStart", "urgent"));

    restart();
    await(Kiv::loginService().logOut());
    EXPECT_THAT(sentEvents(), ElementsAre("sessionStart"));
}

TEST_F(TrackingTest, TenSecondsAwayBeginANewVisit)
{
    const auto visit = Kiv::tracking().sessionId();
    leaveFor(9000);
    EXPECT_EQ(Kiv::tracking().sessionId(), visit);
    // The limit itself counts: 9000 keeps the session, exactly 10000 ends it.
    leaveFor(10'000);
    EXPECT_NE(Kiv::tracking().sessionId(), visit);
}

TEST_F(TrackingTest, PerformanceIsMeasuredInTheForegroundOnceADay)
{
    struct Reports : kivsdk::ITracker {
        bool logEvent(const std::string&, const Json& params) override
        {
            figures.emplace_back(intAt(params, "elapsedSeconds"), intAt(params, "averageFPS"));
            return true;
        }

        std::vector<std::pair<int, int>> figures;
    };
    const auto measure = [this] {
        restart();
        const auto reports = std::make_shared<Reports>();
        Stage::instance().setFrameRate(25);
        // Reports are due after 1 and 3 seconds. The first falls within the 1.5 seconds before the
        // app is left, the second after the return, and the time away does not lower the average
        // of 25.
        Kiv::tracking().startPerformanceMeasureService(&Stage::instance(), &Kiv::storage(), { reports }, { 1, 3 });
        wait(1500);
        leaveFor(5000);
        wait(5000);
        return reports->figures;
    };
    EXPECT_THAT(measure(), ElementsAre(std::pair(1, 25), std::pair(3, 25)));
    // Storage outlives the restart inside measure(), so the same day brings no second report; one
    // day is 86,400,000 milliseconds.
    EXPECT_THAT(measure(), ElementsAre());
    clock().jumpCalendar(86'400'000);
    EXPECT_EQ(measure().size(), 2);
}

}
}

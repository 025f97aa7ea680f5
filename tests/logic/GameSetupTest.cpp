#include "base/Lists.h"
#include "logic/Logger.h"
#include "support/GameTest.h"

namespace ombrix {

using testing::ElementsAre;

class GameSetup : public GameTest {
protected:
    std::vector<Json> sentBatches() const
    {
        return mapped(backend.requests("/tracking/event/batch"),
            [](const SeenRequest& request) { return request.json("eventData"); });
    }
};

TEST_F(GameSetup, StartsTheDeviceServicesOfItsEditionAndThenTheSession)
{
    EXPECT_THAT(screens->history, ElementsAre("LoginScreen"));
    EXPECT_TRUE(gameNatives.push->isRegistered);
    EXPECT_THAT(natives.facebook->calls.of("registerSuffix"), ElementsAre());

    isPremium = true;
    restart();
    EXPECT_THAT(natives.facebook->calls.of("registerSuffix"), ElementsAre(Json::array({ "plus" })));
    EXPECT_THAT(gameNatives.tracker->keys, ElementsAre("PW7LKM3QRT9HJC4XNB2G", "TR5NMB8KQW2PLX9CJH3V"));
}

TEST_F(GameSetup, OpeningTheAppRefreshesOnlyAPlayersSession)
{
    Game::instance().onLaunchedWithArguments({ "ombrix://" });
    EXPECT_EQ(gameNatives.tracker->refreshCount, 0);

    startPlaying("ada");
    Game::instance().onLaunchedWithArguments({});
    EXPECT_EQ(gameNatives.tracker->refreshCount, 1);
}

TEST_F(GameSetup, ServerEventsLeaveInBatchesOfTenUnderSafeNames)
{
    backend.takeRequests();
    auto& tracker = Game::instance().tracker();
    tracker.queueEvent("Dropped", {}, 1);
    for (int i = 0; i < 11; ++i)
        tracker.queueEvent("Loading Time (3g)", { { "12", i }, { "time", 2 }, { "eventTime", 0 } }, 7.5);
    settle();

    ASSERT_EQ(sentBatches().size(), 1u);
    ASSERT_EQ(sentBatches()[0].size(), 10u);
    EXPECT_EQ(
        toJsonText(sentBatches()[0][9]), R"({"id_12":9,"time":2,"eventTime":7.5,"eventName":"Loading_Time__3g_"})");

    tracker.flushEventQueue();
    settle();
    EXPECT_EQ(sentBatches().at(1).size(), 1u);
}

TEST_F(GameSetup, AnUncaughtErrorIsReportedAtOnceInThePlayersName)
{
    const auto ada = startPlaying("ada");
    backend.takeRequests();
    Logger::uncaughtError({ .message = "boom" }, natives.capabilities.get());
    settle();

    const Json event = sentBatches().at(0).back();
    EXPECT_EQ(event["eventName"], "Uncaught_Error");
    EXPECT_EQ(event["errorMessage"], "boom");
    EXPECT_EQ(event["userId"], ada.id);
    EXPECT_EQ(event["deviceModel"], device.model);
    EXPECT_EQ(backend.requests("/tracking/event/batch")[0].field("authToken"), ada.token);
}

}

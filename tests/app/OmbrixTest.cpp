/*
 * Runs the whole app against a simulated phone and backend, and checks what start-up, device
 * turns, suspension, login and errors do to it. Most tests change the phone or the session and
 * then look at the screen, the sound channels or the requests that the backend received. Settings
 * of the build are read at start, so a test sets them first and restarts.
 */
#include "app/BuildInfo.h"
#include "kivsdk/core/Kiv.h"
#include "logic/controller/SessionController.h"
#include "logic/presentation/SoundManager.h"
#include "managers/WatchManager.h"
#include "phone/Phone.h"
#include "platform/Application.h"
#include "platform/Extensions.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "support/AppTest.h"

namespace ombrix {
namespace {

using OmbrixTest = AppTest;

TEST_F(OmbrixTest, TheDescriptorAloneDecidesEditionAndEnvironment)
{
    struct Case {
        std::string edition, build, kind, environment;
    };
    // Both editions are crossed with all three builds. Only prod reaches the prod environment; dev
    // and inhouse share stage.
    for (const auto& [edition, build, kind, environment] : std::vector<Case> {
             { "free", "prod", "free_prod", "prod" },
             { "free", "dev", "free_dev", "stage" },
             { "free", "inhouse", "free_inhouse", "stage" },
             { "premium", "prod", "premium_prod", "prod" },
             { "premium", "dev", "premium_dev", "stage" },
             { "premium", "inhouse", "premium_inhouse", "stage" },
         }) {
        SCOPED_TRACE(kind);
        phone.edition = edition;
        phone.build = build;
        restart();

        EXPECT_EQ(screen(), "LoginScreen");
        EXPECT_EQ(Kiv::clientType(), kind);
        EXPECT_EQ(Kiv::environment(), environment);
        // Ads depend on the edition alone, the namespace on the environment alone.
        EXPECT_EQ(Game::config().HAS_AD, edition == "free");
        EXPECT_EQ(Game::config().OPENGRAPH_NAMESPACE, environment == "prod" ? "kestrova" : "ob-stage");
        EXPECT_EQ(backend.requests("/client/device/init").back().field("clientVersion"), "1.0.22");
    }
}

TEST(BuildInfoTest, ReadsTheDescriptorToTheLetter)
{
    const auto kindOf = [](std::string filename, std::string entitlements) {
        return BuildInfo::of({ .filename = std::move(filename), .entitlements = std::move(entitlements) }).kind;
    };
    // Case and spacing matter: a lowercase "plus" stays free, and "development" with no space
    // before it stays prod. With both words present, development wins over inhouse.
    EXPECT_EQ(kindOf("Ombrixplus", ""), "free_prod");
    EXPECT_EQ(kindOf("PlusOmbrix", " inhouse development"), "premium_dev");
    EXPECT_EQ(kindOf("Ombrix", "development"), "free_prod");
}

TEST_F(OmbrixTest, TheGameWaitsUntilTheAppIsAllButLoaded)
{
    // Cleared before the restart, since no screen can come up while loading is held back.
    awaitsStartUp = false;
    restart();
    // 99.4 percent is too little even after a second, 99.5 percent is enough.
    Application::instance().setLoadProgress({ 994, 1000 });
    wait(1000);
    EXPECT_FALSE(Kiv::hasInstance());

    Application::instance().setLoadProgress({ 995, 1000 });
    until("LoginScreen");
}

TEST_F(OmbrixTest, TheScreenStaysUprightOrOnIosUpsideDown)
{
    for (const auto& [name, last] :
        { std::pair { "iphone", Orientation::UpsideDown }, { "android", Orientation::Default } }) {
        useDevice(name);
        // Upside down comes first, so the sideways turns that follow must leave it alone: an
        // iPhone ends upside down, while Android never left the default.
        for (const auto turn : { Orientation::UpsideDown, Orientation::RotatedLeft, Orientation::RotatedRight })
            Stage::instance().turnDevice(turn);
        EXPECT_EQ(Stage::instance().orientation(), last) << name;
    }
}

TEST_F(OmbrixTest, AndroidPausesTheMusicInTheBackground)
{
    useDevice("android");
    SoundManager::instance().playBackgroundMusic(SoundBundler::SoundBackground);
    wait(1000);
    Phone::instance().suspend();
    // The channel is gone while suspended, not merely silent.
    EXPECT_THAT(SoundMixer::instance().channels(), testing::IsEmpty());

    wait(5000);
    Phone::instance().resume();
    // The five seconds in the background don't count: the music goes on from the 1000 ms it had
    // played.
    EXPECT_NEAR(SoundMixer::instance().channels().at(0)->position(), 1000, 1);
}

TEST_F(OmbrixTest, ComingBackToTheAppRefreshesTheMatches)
{
    startPlaying("ada");
    Phone::instance().suspend();
    wait(30'000);
    // Empties the record after the suspension, so that the one request counted below comes from
    // the return.
    backend.takeRequests();
    Phone::instance().resume();
    settle();
    EXPECT_EQ(backend.requests("/game/list").size(), 1);
}

TEST_F(OmbrixTest, TheWatchHasTheTokenForAsLongAsThePlayerIsLoggedIn)
{
    namespace store = extension::sharedStore;
    // Reads the shared store through an extension of its own, as a separate reader would, and not
    // from the app's memory.
    const auto watchToken = [this] {
        NativeExtension watch(store::APP_GROUP_ID, WatchManager::APP_GROUP);
        return await(watch.ask(store::GET_VALUE, WatchManager::AUTH_TOKEN_KEY));
    };
    const auto ada = startPlaying("ada");
    EXPECT_EQ(watchToken(), ada.token);

    SessionController::instance().logOutFromKivAccount();
    until("LoginScreen");
    EXPECT_FALSE(isTruthy(watchToken()));
    // The token must not have reached the log at any point of the session.
    EXPECT_EQ(countLogged(ada.token), 0);
}

TEST_F(OmbrixTest, OnlyStagingReportsUncaughtErrors)
{
    const auto crash = [this] {
        // Thrown from the event loop, so that no caller in the game can catch it.
        EventLoop::instance().post([] { throw std::logic_error("out of cheese"); });
        settle();
    };
    // In the default build the error passes through the loop and out of settle. In the dev build
    // below, the same call returns and the message is found in the last batch of events.
    EXPECT_THROW(crash(), std::logic_error);

    phone.build = "dev";
    restart();
    startPlaying("ada");
    crash();
    EXPECT_THAT(backend.requests("/tracking/event/batch").back().fields,
        testing::Contains(testing::Pair(testing::_, testing::HasSubstr("out of cheese"))));
}

}
}

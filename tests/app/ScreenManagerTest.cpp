/*
 * Checks how screens, pop-ups and the start-up intro give way to one another, and which intro
 * artwork a device gets. The first two tests enter through a launch helper that returns with the
 * intro on stage while the session answer is still held back, so the test itself decides what is
 * asked for next. The last one restarts the app for each device in a table.
 */
#include "app/IntroAnimation.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"

namespace ombrix {
namespace {

class ScreenManagerTest : public AppTest {
protected:
    /// Launches as a returning player whose session takes long to start, and gives the intro as it begins to play.
    Ref<IntroAnimation> launchIntoIntro()
    {
        startPlaying("ada");
        backend.delayAnswers({ "/client/init" }, 10'000);
        awaitsStartUp = false;
        restart();
        until("intro");
        return find<IntroAnimation>("intro");
    }
};

TEST_F(ScreenManagerTest, AScreenWaitsForTheIntroAndOnlyTheLatestIsShown)
{
    const auto intro = launchIntoIntro();
    wait(500);
    screens().showLoginScreen();
    screens().showLoginScreen();
    wait(500);
    EXPECT_EQ(screen(), "");

    // Drops the requests made so far, so that the count below holds only what follows: one, though
    // the login screen was asked for twice.
    backend.takeRequests();
    until("LoginScreen");
    EXPECT_EQ(intro->currentFrame(), intro->totalFrames() - 1);
    EXPECT_FALSE(intro->stage());
    EXPECT_EQ(backend.requests("/client/device/init").size(), 1) << "each sign-in screen that is drawn asks once";
}

TEST_F(ScreenManagerTest, APopUpHidesTheIntroAndLiftsTheVeil)
{
    const auto intro = launchIntoIntro();
    screens().showLoadingScreen();
    const auto popUp = screens().showErrorPopUp("SERVER_ERROR");
    EXPECT_FALSE(intro->isVisible());
    EXPECT_FALSE(isLoading());

    wait(500);
    tap({ 320, 110 });
    awaitError(popUp);
    EXPECT_EQ(popUpCount(), 0);
    // The pop-up only hid the intro; the object from the launch is shown again.
    screens().showPreloader();
    EXPECT_TRUE(intro->isShown());
}

TEST_F(ScreenManagerTest, TheIntroSuitsTheShapeOfTheScreenAndFillsIt)
{
    struct Case {
        std::string device;
        int width, height;
        std::string drawnFor;
        // Artwork is scaled to the screen's height and centred, so the excess width hangs over
        // equally: 640x960 on 1152x1920 doubles to 1280, and (1152 - 1280) / 2 = -64.
        double x;
    };
    awaitsStartUp = false;
    for (const auto& [name, width, height, drawnFor, x] : std::vector<Case> {
             { "iphone", 640, 1136, "640x1136", 0 },
             { "iphone", 640, 960, "640x960", 0 },
             { "ipad", 1536, 2048, "768x1024", 0 },
             { "android", 1152, 1920, "640x960", -64 },
             { "android", 1400, 2000, "768x1024", -50 },
         }) {
        SCOPED_TRACE(fmt::format("{} {}x{}", name, width, height));
        useDevice(name);
        device.screenWidth = width;
        device.screenHeight = height;
        restart();
        waitUntil([] { return Stage::instance().findChild("intro") != nullptr; });

        const auto intro = Stage::instance().child("intro");
        const Rect box = intro->localBounds();
        // The bounds are a quarter wider than the size in the table, 800 for 640, hence the
        // factor.
        EXPECT_EQ(fmt::format("{}x{}", box.width * 4 / 5, box.height), drawnFor);
        EXPECT_NEAR(intro->height(), height, 0.01);
        EXPECT_NEAR(intro->x(), x, 0.01);
    }
}

}
}

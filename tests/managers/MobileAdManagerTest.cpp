/*
 * Plays the ad network for banners and interstitials on both phones. The tests send its statuses
 * for loaded, failed and closed, move time forward with wait, and compare the calls that the
 * manager makes in return. Both kinds of ad share one script, so their calls land in one record,
 * in the order in which they were made.
 */
#include "managers/MobileAdManager.h"

#include "DeviceServiceTest.h"
#include "base/Lists.h"
#include "logic/proxy/InsterstitialDataProxy.h"
#include "platform/Settings.h"

namespace ombrix {

namespace {

namespace ads = extension::ads;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MobileAdManagerTest : public BothPhonesTest {
protected:
    void SetUp() override
    {
        BothPhonesTest::SetUp();
        network = &script(ads::ID);
        startAds();
    }

    // Puts a new manager in place of the old one. The record is emptied after initialize, so a
    // test sees only the calls that it causes itself.
    void startAds()
    {
        manager = make<MobileAdManager>();
        manager->initialize();
        network->takeCalls();
    }

    // Interstitials depend on a schedule that contains an ad page. The manager is made last, so
    // that it starts with the player and the schedule already in place.
    void scheduleAds()
    {
        startPlaying("ada");
        InsterstitialDataProxy::instance().ingestData(*parseJson(R"({"period": [{"name": "ad", "period": 1}]})"));
        startAds();
    }

    ScriptedExtension* network = nullptr;
    Ref<MobileAdManager> manager;
};

INSTANTIATE_TEST_SUITE_P(Phones, MobileAdManagerTest, BOTH_PHONES);

TEST_P(MobileAdManagerTest, ChoosesTheUnitsByTheKindOfDevice)
{
    const std::string system = isAndroid() ? "android" : "ios";
    for (const bool isTablet : { false, true }) {
        auto facts = device;
        facts.screenDpi = 240;
        // At 240 dpi the two widths are 4.5 and 4.55 inches, and this small step alone turns the
        // Android device into a tablet. For iOS the system text names an iPad as well.
        facts.screenWidth = isTablet ? 1092 : 1080;
        facts.os += isTablet && !isAndroid() ? " iPad2,5" : "";
        restartOn(facts);
        startAds();

        manager->getBanner();
        const auto unit = Settings::instance().text("ads." + system + (isTablet ? ".tablet" : ".phone") + ".banner");
        EXPECT_THAT(network->takeCalls(), ElementsAre("createBanner[\"" + unit + "\",1]"));
    }
}

TEST_P(MobileAdManagerTest, AndroidPingsOncePerInstallationAndIOSNamesItsStoreId)
{
    settle();
    // SetUp has already initialized a manager, so on Android its ping has arrived by now.
    EXPECT_EQ(backend.requests("/m/open").empty(), !isAndroid());

    backend.takeRequests();
    restart();
    manager = make<MobileAdManager>();
    // Emptied before initialize and not after it as in startAds, because the tracking call made by
    // initialize is what is checked here.
    network->takeCalls();
    manager->initialize();
    settle();
    EXPECT_THAT(backend.requests("/m/open"), IsEmpty());
    EXPECT_EQ(includes(network->takeCalls(), R"(setApplicationTracking["500000001"])"), !isAndroid());
}

TEST_P(MobileAdManagerTest, AFailedBannerIsReplacedAfterFiveSeconds)
{
    std::vector<bool> failures;
    int shown = 0;
    // Only whether a banner came with the event is noted, so the expected false and true mean one
    // event without a banner and then one with it.
    MobileAdManager::BANNER_FAILED().add(this, [&](const Ref<AdBanner>& banner) { failures.push_back(!!banner); });
    MobileAdManager::BANNER_SHOWN().add(this, [&] { ++shown; });
    // Hiding before a banner exists causes no call: the record below begins with createBanner.
    manager->hideBanner();
    const auto first = manager->showBanner();
    EXPECT_THAT(network->takeCalls(), ElementsAre(StartsWith("createBanner"), "load", "autorefresh[false]"));

    network->send(ads::LOADING_FAILED);
    // Stops one millisecond before the retry. Until then a new request to show a banner fails at
    // once, and the failed banner is not disposed yet.
    wait(4999);
    EXPECT_TRUE(first.hasFailed());
    EXPECT_TRUE(manager->showBanner().hasFailed());
    EXPECT_THAT(failures, ElementsAre(false, true));
    EXPECT_EQ(countLogged("Failed to load banner. Will retry in 5 seconds"), 1);
    EXPECT_THAT(network->takeCalls(), IsEmpty());

    wait(1);
    // When the time is up the failed banner is disposed first, and its successor loads without
    // anyone asking for it.
    EXPECT_THAT(network->takeCalls(), ElementsAre("dispose", StartsWith("createBanner"), "load", "autorefresh[false]"));
    const auto second = manager->showBanner();
    manager->showBanner();
    // The size is read from the network only after loading, and then set on the banner: 640 and 96
    // come back in the width and height calls.
    network->results = { { "creativeWidth", 640 }, { "creativeHeight", 96 } };
    network->send(ads::LOADED);
    manager->hideBanner();
    EXPECT_TRUE(second.hasSucceeded());
    EXPECT_EQ(shown, 3);
    EXPECT_THAT(network->takeCalls(),
        ElementsAre("creativeWidth", "width[640]", "creativeHeight", "height[96]", "moveToDefaultPosition", "remove",
            "autorefresh[false]"));
}

TEST_P(MobileAdManagerTest, AnInterstitialIsLoadedOnlyForTheAdPageAndAgainAfterAFailure)
{
    startPlaying("bob");
    startAds();
    // This player has no schedule with an ad page, so nothing is loaded.
    manager->cacheInterstitialIfNecessary();
    EXPECT_THAT(network->takeCalls(), IsEmpty());

    switchProfile("ada");
    scheduleAds();
    manager->cacheInterstitialIfNecessary();
    EXPECT_THAT(network->takeCalls(), ElementsAre(StartsWith("createInterstitial"), "load"));
    network->send(ads::LOADING_FAILED);
    wait(5000);
    EXPECT_EQ(countLogged("Failed to load interstitial. Will retry in 5 seconds"), 1);
    // The retry loads the same interstitial again, so there is no second createInterstitial.
    EXPECT_THAT(network->takeCalls(), ElementsAre("isReady", "load"));

    // Asking for an interstitial that is not ready fails and also disposes it, so none is left to
    // wait for.
    EXPECT_TRUE(manager->showInterstitial().hasFailed());
    EXPECT_THAT(network->takeCalls(), ElementsAre("isReady", "dispose"));
}

TEST_P(MobileAdManagerTest, AnInterstitialIsDisposedInsideItsOwnClosingEvent)
{
    scheduleAds();
    manager->cacheInterstitialIfNecessary();
    network->results[ads::IS_READY] = true;
    network->send(ads::LOADED);
    const auto shown = manager->showInterstitial();
    // The ad is on screen and no longer reports ready. A second request now must join the first
    // and not fail, so both succeed when the ad closes.
    network->results[ads::IS_READY] = false;
    const auto shownAgain = manager->showInterstitial();
    EXPECT_FALSE(shown.isComplete());
    EXPECT_EQ(network->takeCalls().back(), "show");

    network->send(ads::CLOSED);
    EXPECT_TRUE(shown.hasSucceeded());
    EXPECT_TRUE(shownAgain.hasSucceeded());
    // The dispose happens while the closing status is still being handled, so it ends the very
    // context that is delivering the event.
    EXPECT_THAT(network->takeCalls(), ElementsAre("dispose"));
    EXPECT_FALSE(manager->isInterstitialPreCached());
}

}

}

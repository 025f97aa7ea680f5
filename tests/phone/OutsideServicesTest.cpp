#include "base/Lists.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/GameNativeServices.h"
#include "logic/controller/InterstitialController.h"
#include "logic/controller/SelectionController.h"
#include "logic/manager/IAdManager.h"
#include "logic/manager/IBackgroundFetchManager.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "managers/GameCenterManager.h"
#include "phone/Phone.h"
#include "phone/extensions/GameServicesExtension.h"
#include "support/AppTest.h"

#include <fstream>

namespace ombrix {

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr double ANIMATION_TIME = 600;

/// The phone's own services as the whole app meets them, each worked by the driver's hand.
class OutsideServicesTest : public AppTest {
protected:
    static GameNativeServices& natives() { return Game::instance().natives(); }

    /// The next page between turns is the advertisement, and the ad network has had time to load it.
    void scheduleTheAd()
    {
        backend.replaceAnswers({ "interstitialData" }, R"({ "start": [{ "name": "ad" }] })");
        InterstitialController::instance().fetchData();
        settle();
        natives().adManager->cacheInterstitialIfNecessary();
        settle();
    }
};

TEST_F(OutsideServicesTest, TheFreeEditionShowsTheBannerAndAnAdThatClosesAndPremiumNeither)
{
    for (const auto* edition : { "free", "premium" }) {
        phone.edition = edition;
        switchProfile(std::string("ada_") + edition);
        startPlaying(std::string("ada_") + edition);
        until("PvpScreen");
        wait(ANIMATION_TIME);
        const bool isFree = phone.edition == "free";
        EXPECT_EQ(shows("banner"), isFree) << edition;

        scheduleTheAd();
        InterstitialController::instance().showInterstitial();
        wait(ANIMATION_TIME);
        EXPECT_EQ(shows("ad.close"), isFree) << edition;
        if (!isFree)
            continue;
        tap("ad.close");
        settle();
        EXPECT_FALSE(shows("ad"));
        EXPECT_EQ(countLogged("Interstitial closed"), 1);
    }
}

TEST_F(OutsideServicesTest, AWonSouvenirShowsAmongTheAchievementsOfThePlayerWhoSignedIn)
{
    startPlaying("ada");
    const auto games = [] { return &GameCenterManager::instance(); };
    const Souvenir& souvenir = SouvenirConstants::getData().front();
    games()->showAchievements();
    EXPECT_FALSE(shows(GameServicesExtension::ACHIEVEMENTS_SHEET));

    games()->authenticatePlayer();
    until("gameServicesSignIn.panel.cancel");
    tap("gameServicesSignIn.panel.cancel");
    settle();
    EXPECT_FALSE(games()->activated());
    games()->authenticatePlayer();
    until("gameServicesSignIn.panel.signIn");
    tap("gameServicesSignIn.panel.signIn");
    settle();
    ASSERT_TRUE(games()->activated());

    games()->updateAchievements({ make<SouvenirViewModel>(souvenir, 1, 40) });
    restart();
    settle();
    ASSERT_TRUE(games()->activated()) << "signs in again without asking";
    EXPECT_FALSE(shows("gameServicesSignIn"));
    games()->showAchievements();
    until("achievements.panel.done");
    EXPECT_THAT(texts(), Contains("grp.ombrix.free." + souvenir.id + ".0"));
    EXPECT_THAT(texts(), Contains("Unlocked"));
    if (souvenir.tierCount() > 1)
        EXPECT_THAT(texts(), Contains("40%"));
    tap("achievements.panel.done");
    EXPECT_FALSE(shows("achievements"));
}

TEST_F(OutsideServicesTest, TwoGamesOnOneServerFindEachOtherNearbyAndStartAMatch)
{
    const auto ada = startPlaying("ada");
    switchProfile("bob");
    startPlaying("bob");
    tap("startGameButton");
    until("TypeSelectionScreen");
    wait(ANIMATION_TIME);
    tap("multiPeer");
    until(saying("ada"));
    wait(ANIMATION_TIME);
    tap(Point { 560, middleOf(saying("ada")).y });
    until("an opponent", [] { return SelectionController::instance().getOpponent() != nullptr; });
    EXPECT_EQ(SelectionController::instance().getOpponent()->id(), ada.id);
    until("DestinationScreen");
}

TEST_F(OutsideServicesTest, TheMatchListIsFetchedWhileTheAppIsInactive)
{
    startPlaying("ada");
    const auto& fetch = natives().backgroundFetch;
    backend.takeRequests();
    wait(60'000);
    EXPECT_FALSE(fetch->isUserDataCached());

    Phone::instance().suspend();
    wait(ANIMATION_TIME);
    const auto requests = backend.takeRequests();
    EXPECT_THAT(mapped(requests, [](const auto& request) { return request.path; }), Contains("/game/list"));
    EXPECT_TRUE(fetch->isUserDataCached());
    Phone::instance().resume();
    wait(ANIMATION_TIME);
    EXPECT_FALSE(fetch->isUserDataCached()) << "the refresh on return takes it";
}

}

}

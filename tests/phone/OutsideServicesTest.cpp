/*
 * Plays through the whole app with the phone's advertising, game services, nearby play and
 * background fetch behind it. Each test starts a player, brings the app to the point where a
 * service comes in, and then works that service's own sheet or button by tapping it. Replies and
 * loading take time, so steps are separated by settle, until or a fixed wait before the outcome is
 * checked.
 */
#include "base/Lists.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/GameNativeServices.h"
#include "logic/controller/InterstitialController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/manager/IAdManager.h"
#include "logic/manager/IBackgroundFetchManager.h"
#include "logic/model/GameRecord.h"
#include "managers/GameCenterManager.h"
#include "phone/Phone.h"
#include "phone/extensions/GameServicesExtension.h"
#include "platform/display/Stage.h"
#include "support/ResultTest.h"

#include <fstream>

namespace ombrix {

namespace {

using testing::Contains;
using testing::HasSubstr;

// Waited out after a screen or sheet comes up, so that positions are final before something is
// tapped or checked.
constexpr double ANIMATION_TIME = 600;

/// The phone's own services as the whole app meets them, each worked by the driver's hand.
class OutsideServicesTest : public ResultTest {
protected:
    static GameNativeServices& natives() { return Game::instance().natives(); }

    /// The next page between turns is the advertisement, and the ad network has had time to load it.
    void scheduleTheAd()
    {
        // The answer must be in place before fetchData asks for it, and the data must have arrived
        // before the ad is requested, hence the settle between the two calls.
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
        // The edition is set before the profile is switched, so that the app starts up with it.
        // Each edition gets its own profile and player and inherits nothing from the other round.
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
        // Premium went through the same calls and must have shown nothing, so there is no ad to
        // close.
        if (!isFree)
            continue;
        tap("ad.close");
        settle();
        EXPECT_FALSE(shows("ad"));
        EXPECT_EQ(countLogged("Interstitial closed"), 1);
    }
}

TEST_F(OutsideServicesTest, ASouvenirWonInPlayShowsAmongTheAchievementsOfThePlayerWhoSignedIn)
{
    switchProfile("ada");
    // Far from the next level, whose gift would hold the result up.
    startPlaying("ada", { { GameRecord::CATEGORY_XP, { { WILDLIFE, 14 } } } });
    // Leaves the match list and finds a newly registered opponent by email, so that a new match
    // begins whatever screen flow the previous one ended in.
    const auto challenge = [this](const std::string& name) {
        PvpController::instance().exitPvpList();
        PvpController::instance().searchOpponent(signUp(name).email);
        choose();
    };
    // Half of the answers right once, and then twice, each win a souvenir; the second is won signed in.
    challenge("bob");
    answer(5);
    awaitButtons();
    tap("continueButton");
    until("PvpScreen");

    // A function instead of a kept pointer, so that the manager is looked up again after the
    // restart below.
    const auto games = [] { return &GameCenterManager::instance(); };
    games()->showAchievements();
    // Without a signed-in player the request shows no sheet.
    EXPECT_FALSE(shows(GameServicesExtension::ACHIEVEMENTS_SHEET));
    games()->authenticatePlayer();
    until("gameServicesSignIn.panel.cancel");
    tap("gameServicesSignIn.panel.cancel");
    settle();
    EXPECT_FALSE(games()->activated());
    // Cancelling is not remembered as a refusal: the next request brings the sign-in sheet up
    // again.
    games()->authenticatePlayer();
    until("gameServicesSignIn.panel.signIn");
    tap("gameServicesSignIn.panel.signIn");
    settle();
    ASSERT_TRUE(games()->activated());

    challenge("carl");
    answer(5);
    until(saying("Half Full"));

    // Both the sign-in and the unlocked achievement have to survive this.
    restart();
    settle();
    ASSERT_TRUE(games()->activated()) << "signs in again without asking";
    EXPECT_FALSE(shows("gameServicesSignIn"));
    games()->showAchievements();
    until("achievements.panel.done");
    EXPECT_THAT(texts(), Contains("Half Full, tier 1"));
    EXPECT_THAT(texts(), Contains("Unlocked"));
    until("banner");
    const auto& layer = Stage::instance().nativeLayer();
    // Children with a higher index are drawn later and so lie on top. The test waits for the
    // banner first, as the order means something only once both are there.
    EXPECT_LT(layer.childIndex(*find("banner")), layer.childIndex(*find("achievements")))
        << "the sheet covers the banner that the home screen put up after it";
    tap("achievements.panel.done");
    EXPECT_FALSE(shows("achievements"));
}

TEST_F(OutsideServicesTest, TwoGamesOnOneServerFindEachOtherNearbyAndStartAMatch)
{
    const auto ada = startPlaying("ada");
    // The two players take turns on one phone: from here on the app runs as Bob, and Ada is known
    // to him through the server.
    switchProfile("bob");
    startPlaying("bob");
    tap("startGameButton");
    until("TypeSelectionScreen");
    wait(ANIMATION_TIME);
    tap("multiPeer");
    until(saying("ada"));
    wait(ANIMATION_TIME);
    // The row is found by the name's height, and the tap lands towards its right end, away from
    // the name itself.
    tap(Point { 560, middleOf(saying("ada")).y });
    // The opponent is null until the match is arranged, so this wait has to come before the
    // pointer is used.
    until("an opponent", [] { return SelectionController::instance().getOpponent() != nullptr; });
    EXPECT_EQ(SelectionController::instance().getOpponent()->id(), ada.id);
    until("DestinationScreen");
}

TEST_F(OutsideServicesTest, TheMatchListIsFetchedWhileTheAppIsInactive)
{
    startPlaying("ada");
    const auto& fetch = natives().backgroundFetch;
    // Discards the requests made while starting, so that the list examined later begins here.
    backend.takeRequests();
    wait(60'000);
    // A minute in the foreground fetches nothing ahead; the data is cached only once the app is
    // suspended.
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

#include "PlayerTest.h"
#include "logic/controller/InterstitialController.h"
#include "logic/proxy/InsterstitialDataProxy.h"

namespace ombrix {

namespace {

using testing::ElementsAre;

class InterstitialTest : public PlayerTest {
protected:
    static InterstitialController& interstitials() { return InterstitialController::instance(); }
    static InsterstitialDataProxy& schedule() { return InsterstitialDataProxy::instance(); }

    static std::vector<std::string> firstNames(int count)
    {
        std::vector<std::string> names;
        while (std::ssize(names) < count)
            names.push_back(schedule().getInterstitialNameForCount(static_cast<int>(names.size())));
        return names;
    }
};

TEST_F(InterstitialTest, TheOpeningEntriesComeFirstAndThenTheFirstSeriesThatMatches)
{
    schedule().ingestData(*parseJson(R"({
        "start": [{ "name": "a" }, {}],
        "period": [
            { "name": "x", "period": 3, "offset": 11 },
            { "name": "once", "offset": 4 },
            { "name": "y", "period": 2 }
        ]
    })"));
    EXPECT_THAT(firstNames(9), ElementsAre("a", "", "x", "", "once", "x", "y", "", "x"));
}

TEST_F(InterstitialTest, ConditionsChooseBetweenANameAndItsFallbacks)
{
    startPlaying("ada");
    schedule().ingestData(*parseJson(R"({ "start": [
        { "name": "invite1", "condition": "fb", "fallback": "connect" },
        { "name": "never", "condition": "odd", "fallback": "invite2", "fallback2": "tip1" },
        { "name": "likeUs", "condition": "notLike" },
        { "name": "rate", "condition": "challenge", "fallback": "ad" }
    ] })"));
    interstitials().registerUserVictory();
    EXPECT_THAT(firstNames(4), ElementsAre("connect", "tip1", "likeUs", "ad"));

    natives.facebook->loggedIn = true;
    interstitials().registerUserVictory();
    EXPECT_THAT(firstNames(4), ElementsAre("invite1", "invite2", "likeUs", "rate"));

    interstitials().registerHasSeenInterstitial();
    EXPECT_EQ(schedule().getInterstitialNameForCount(3), "ad");
}

TEST_F(InterstitialTest, EachOpportunityIsUsedUpAndAnEmptyOneLeadsHome)
{
    const auto ada = signUpHere("ada");
    saveCustomModel(ada, "user", { { "tutoVersion", 1 } });
    backend.replaceAnswers({ "interstitialData" }, R"({ "start": [{ "name": "ad" }, { "name": "rate" }] })");
    restart();
    backend.replaceAnswers({ "interstitialData" }, "<garbled>");
    interstitials().fetchData();
    settle();
    user().unsyncUserCoins();
    user().addCoinsWon(3);

    EXPECT_TRUE(interstitials().isAdDisplayedOnNextInterstitial());
    interstitials().showInterstitial();
    EXPECT_EQ(screens->current() + " " + screens->argument, "InterstitialScreen ad");
    interstitials().showInterstitial();
    EXPECT_EQ(screens->current(), "RateAppScreen");
    interstitials().showInterstitial();
    awaitScreen("PvpScreen");
    settle();
    EXPECT_EQ(user().getUserCoins(), 100);
    EXPECT_EQ(stored(ada, "user")["iCount"], 3);
}

}

}

#include "logic/controller/SouvenirController.h"
#include "PlayerTest.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/constant/GameConstants.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

void repeat(int times, const std::function<void()>& step)
{
    for (int i = 0; i < times; ++i)
        step();
}

class SouvenirControllerTest : public PlayerTest {
protected:
    static SouvenirController& souvenirs() { return SouvenirController::instance(); }

    static const Souvenir& row(const std::string& id)
    {
        return *std::ranges::find(SouvenirConstants::getData(), id, &Souvenir::id);
    }

    /// Expects the tier to be won by the last of `steps` steps, and no earlier.
    static void expectWonAt(const std::string& tierKey, int steps, const std::function<void()>& step)
    {
        repeat(steps - 1, step);
        souvenirs().checkUserProgress();
        EXPECT_THAT(souvenirs().getSouvenirsObtained(), Not(Contains(tierKey)));
        step();
        souvenirs().checkUserProgress();
        EXPECT_THAT(souvenirs().getSouvenirsObtained(), Contains(tierKey));
    }

    /// Replaces the catalogue's categories by some with these icons and the ids "0", "1"...
    static void useCategories(const std::vector<std::string>& icons)
    {
        Json file = Json::array();
        for (const auto& icon : icons)
            file.push_back({ { "id", std::to_string(file.size()) }, { "icon", icon }, { "wrongImages", { "koala" } },
                { "rightImages", { "bison" } } });
        SelectionDBProxy::instance().ingestCategories(file);
    }

    static void own(const std::vector<std::string>& categoryIds)
    {
        user().updatePurchase({ { "purchasedItems", { { "categories", categoryIds } } } });
    }
};

TEST_F(SouvenirControllerTest, EveryTierHasItsOwnAchievementAndEverySouvenirItsTexts)
{
    std::set<std::string> achievements;
    for (const auto& souvenir : SouvenirConstants::getData()) {
        achievements.insert(souvenir.androidIds.begin(), souvenir.androidIds.end());
        for (const auto* suffix : { "_TITLE", "_DESC", "_UNLOCK_DESC" }) {
            const auto id = "SOUVENIR_" + souvenir.id + suffix;
            EXPECT_NE(TranslationManager::getText(id), id);
        }
    }
    EXPECT_EQ(achievements.size(), 75u);
}

TEST_F(SouvenirControllerTest, EachCounterWinsItsTierAtItsThreshold)
{
    startPlaying("ada");
    const auto play = [](int nbRight, const char* categoryId) {
        return [=] { souvenirs().updateUserProgression(nbRight, "rival", categoryId); };
    };
    expectWonAt("dogNextDoor0", 25, play(7, "101"));
    expectWonAt("dogNextDoor1", 75, play(7, "201"));
    expectWonAt("cheeseburger0", 25, play(7, "103"));
    expectWonAt("halfEmpty0", 1, play(5, "unknown"));
    expectWonAt("halfFull0", 1, play(5, "unknown"));
    expectWonAt("perfectionist0", 10, play(10, "unknown"));
    expectWonAt("wrongWay0", 1, play(0, "unknown"));
    int met = 0;
    expectWonAt("peoplePleaser0", 9, [&] { souvenirs().updateUserProgression(7, std::to_string(++met), "101"); });

    expectWonAt("champion0", 10, [] { souvenirs().updateUserProgressAfterPreviousQuiz(true); });
    expectWonAt("makeItRain0", 20, [] { souvenirs().updateUserProgressAfterPreviousQuiz(false); });
    expectWonAt("biggestLoser0", 30, [] { souvenirs().updateUserProgressAfterPreviousQuiz(false); });
    expectWonAt("livingBarge0", 2, [] { souvenirs().updateUserProgressionAfterPurchase(50); });
}

TEST_F(SouvenirControllerTest, EachRuleOnTheRecordWinsItsTierAtItsThreshold)
{
    startPlaying("ada");
    useCategories({ "food", "food", "iconic", "iconic" });
    const auto earnIn = [](const char* categoryId) { return [=] { user().updateXpForCategory(1, categoryId); }; };
    const auto travelIn
        = [](const char* destinationId) { return [=] { user().updateXpForDestination(1, destinationId); }; };
    expectWonAt("rockStar0", 100, earnIn("0"));
    expectWonAt("spaceOddity0", 149, earnIn("0"));
    user().updateXpForCategory(249, "2");
    expectWonAt("foodie0", 249, earnIn("1"));
    expectWonAt("levelHeaded0", 40, travelIn(USA));
    expectWonAt("upUpHigh0", 40, travelIn(FRANCE));

    std::vector<std::string> owned;
    const auto buyNext = [&] {
        owned.push_back(std::to_string(owned.size()));
        own(owned);
    };
    expectWonAt("todaysicon0", 4, buyNext);
    expectWonAt("collage0", 21, buyNext);

    expectWonAt("allConnected0", 1, [&] { natives.facebook->loggedIn = true; });
    expectWonAt("likesForLikes0", 1, [&] { natives.facebook->likedPages.insert(GameConstants::FACEBOOK_PAGE_ID()); });
}

TEST_F(SouvenirControllerTest, FinishingTheTutorialWinsFlightSchool)
{
    startPlaying("ada", { { "tutoVersion", 0 } });
    expectWonAt("flightSchool0", 1, [] { user().updateTutorialVersion(GameConstants::TUTORIAL_VERSION); });
}

TEST_F(SouvenirControllerTest, OneEvaluationAnnouncesEachTierAndTheyStayWon)
{
    startPlaying("ada", { { "destination", { { USA, 845 }, { FRANCE, 845 } } } });
    souvenirs().checkUserProgress();
    const auto tiers = ElementsAre("upUpHigh0", "upUpHigh1", "levelHeaded0", "levelHeaded1", "flightSchool0");
    EXPECT_THAT(souvenirs().getSouvenirsObtained(), tiers);
    EXPECT_EQ(screens->souvenirPings, 5);
    EXPECT_EQ(souvenirs().getSouvenirToSeeNumber(), 5);
    EXPECT_EQ(souvenirs().getObtainedSouvenir()->id, "flightSchool");
    settle();

    restart();
    souvenirs().checkUserProgress();
    EXPECT_THAT(souvenirs().getSouvenirsObtained(), tiers);
    EXPECT_EQ(screens->souvenirPings, 0);
}

TEST_F(SouvenirControllerTest, CountsSurviveAFetchThatTheirSaveOvertakes)
{
    const auto ada = startPlaying("ada");
    souvenirs().updateUserProgressAfterPreviousQuiz(true);
    settle();

    backend.setLatency(100);
    souvenirs().fetchUserProgression();
    wait(50);
    souvenirs().updateUserProgressAfterPreviousQuiz(true);
    wait(1000);
    souvenirs().updateUserProgressAfterPreviousQuiz(true);
    wait(1000);
    EXPECT_EQ(stored(ada, "souvenirProgress")["win"], 3);
}

TEST_F(SouvenirControllerTest, WithoutAFetchTheDevicesCopyCountsOnButIsNotSaved)
{
    startPlaying("ada");
    repeat(9, [] { souvenirs().updateUserProgressAfterPreviousQuiz(true); });
    settle();
    backend.replaceAnswers({ "/models/get", LocalBackend::ALWAYS }, SERVER_TROUBLE);
    restart();

    backend.takeRequests();
    souvenirs().updateUserProgressAfterPreviousQuiz(true);
    settle();
    EXPECT_TRUE(souvenirs().getIsSouvenirNew("champion"));
    EXPECT_THAT(backend.requests("/models/set"), IsEmpty());
}

TEST_F(SouvenirControllerTest, AnOpponentsCompletionComesFromTheirCountersAlone)
{
    const auto bob = signUp("bob");
    saveCustomModel(
        bob, "souvenirProgress", { { "win", 25 }, { "coinsSpent", 969 }, { "souvenirObtained", { "champion0" } } });
    startPlaying("ada", { { "category", { { "101", 80 } } } });
    souvenirs().showOpponentSouvenirs(
        await(souvenirs().getOpponentProgression(await(Kiv::userService().getUser(bob.id)))));

    EXPECT_EQ(screens->current(), "OpponentSouvenirsScreen");
    EXPECT_THAT(souvenirs().getOpponentSouvenirsObtained(), ElementsAre("champion0"));
    EXPECT_EQ(souvenirs().getCompletion(row("champion"), 0, true), 250);
    EXPECT_EQ(souvenirs().getCompletion(row("livingBarge"), 1, true), 96);
    EXPECT_EQ(souvenirs().getCompletion(row("rockStar"), 0, true), 0);
    EXPECT_EQ(souvenirs().getCompletion(row("rockStar"), 0), 80);
}

}

}

/*
 * Checks how counters turn into won souvenirs. Counters come from finished quizzes, purchases and
 * the stored souvenirProgress model. checkUserProgress holds them, together with the player's
 * record and Facebook state, against the thresholds and adds the tiers reached to the obtained
 * ones. A tier's key is the souvenir's id followed by its number from 0, as in "champion0".
 * Obtained tiers are stored beside the counters and stay won, so a test that wants to see a tier
 * won anew has to empty that list first.
 */
#include "logic/controller/SouvenirController.h"
#include "PlayerTest.h"
#include "base/Lists.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/constant/GameConstants.h"
#include "logic/model/LevelThresholds.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
        // The result of the search is used without a check for the end, so the id must be in the
        // table.
        return *std::ranges::find(SouvenirConstants::getData(), id, &Souvenir::id);
    }

    /// Replaces the catalogue's categories by some with these icons and the ids "0", "1"...
    static void useCategories(const std::vector<std::string>& icons)
    {
        // The size is read before push_back adds the entry, so the first id is "0" and the ids
        // follow the order of the icons.
        Json file = Json::array();
        for (const auto& icon : icons)
            file.push_back({ { "id", std::to_string(file.size()) }, { "icon", icon }, { "wrongImages", { "koala" } },
                { "rightImages", { "bison" } } });
        SelectionDBProxy::instance().ingestCategories(file);
    }

    /// The ids "0", "1"...
    static std::vector<std::string> firstIds(int count)
    {
        std::vector<std::string> ids;
        // The list's own size is the next id, so the count of 3 gives "0", "1" and "2".
        repeat(count, [&] { ids.push_back(std::to_string(ids.size())); });
        return ids;
    }

    // The list replaces the purchases held before. The cases below rely on this: collage leaves 75
    // categories owned, and todaysicon must then start from 8 to stay below its threshold of 9.
    static void ownFirst(int count)
    {
        user().updatePurchase({ { "purchasedItems", { { "categories", firstIds(count) } } } });
    }

    /// Leaves that much XP in each of the first categories, and none in the others.
    static void setXpOfFirst(int count, int xp)
    {
        // updateXpForCategory adds to the XP held, so adding the negative of it brings a category
        // to zero. Without this step the 5000 XP that the rockStar case leaves in category "0"
        // would carry over into the cases after it.
        for (const auto& [id, held] : user().getXpForCategories())
            user().updateXpForCategory(-held, id);
        for (const auto& id : firstIds(count))
            user().updateXpForCategory(xp, id);
    }

    // Puts both destinations at the very start of the given levels, whatever they held before.
    static void setLevels(int inUsa, int inFrance)
    {
        for (const auto& [id, level] : { std::pair(USA, inUsa), std::pair(FRANCE, inFrance) }) {
            const int held = countOf(user().getXpForDestinations(), id);
            // The start of a level is the total XP of the levels before it. Since the update takes
            // a difference, the XP held is subtracted, and the result is negative when a level
            // goes down, as for USA from 20 to 1.
            user().updateXpForDestination(LevelThresholds::getTotalXpForLevel(level - 1) - held, id);
        }
    }
};

TEST_F(SouvenirControllerTest, EveryTierHasItsOwnAchievementAndEverySouvenirItsTexts)
{
    std::set<std::string> achievements;
    for (const auto& souvenir : SouvenirConstants::getData()) {
        // The set drops duplicates, so two tiers sharing an achievement would bring the size below
        // 75, which is also the number of thresholds listed in the next test.
        achievements.insert(souvenir.androidIds.begin(), souvenir.androidIds.end());
        for (const auto* suffix : { "_TITLE", "_DESC", "_UNLOCK_DESC" }) {
            const auto id = "SOUVENIR_" + souvenir.id + suffix;
            // A text equal to its own id is taken as a missing one.
            EXPECT_NE(TranslationManager::getText(id), id);
        }
    }
    EXPECT_EQ(achievements.size(), 75u);
}

TEST_F(SouvenirControllerTest, EachSouvenirWinsEachTierAtItsThresholdAndNoEarlier)
{
    const auto ada = startPlaying("ada");
    // Seven food categories are what the last tier of foodie needs, and the two iconic ones bring
    // the catalogue to the nine that todaysicon needs. Purchases for collage go up to the id "74",
    // which this catalogue lacks, and they count all the same.
    useCategories({ "food", "food", "food", "food", "food", "food", "food", "iconic", "iconic" });

    Json counters;
    // The name is captured by value because the returned function outlives this call, while the
    // counters are captured by reference so that the loop below sees what was written.
    const auto counter = [&](const char* name) { return [&, name](int count) { counters[name] = count; }; };
    const auto plays
        = [&](const char* icon) { return [&, icon](int count) { counters["categoryPlay"][icon] = count; }; };
    const auto likePage = [&](int count) {
        if (count > 0)
            natives.facebook->likedPages.insert(GameConstants::FACEBOOK_PAGE_ID());
    };
    // For each souvenir, reach brings what it measures to a given count, in the counters, the
    // player's record or the Facebook fake. upUpHigh runs with USA at 20, beyond its last
    // threshold of 12, so France alone holds the tier back. levelHeaded runs with USA at 1, which
    // does not hold it back. halfEmpty and halfFull read the same counter at 1 and 2. The count of
    // 0 for flightSchool also takes back the tutorial version a player starts with here.
    const struct {
        std::string id;
        std::vector<int> thresholds;
        std::function<void(int)> reach;
    } cases[] = {
        { "cheeseburger", { 25, 100, 500 }, plays("food") },
        { "collage", { 25, 50, 75 }, &ownFirst },
        { "worldMap", { 25, 100, 500 }, plays("landmark") },
        { "brisonel", { 25, 100, 500 }, plays("iconic") },
        { "mysteryShopper", { 25, 100, 500 }, plays("things") },
        { "drinkOClock", { 25, 100, 500 }, plays("drinks") },
        { "macarons", { 25, 100, 500 }, plays("candies") },
        { "teamPlayer", { 25, 100, 500 }, plays("sports") },
        { "dogNextDoor", { 25, 100, 500 }, plays("animals") },
        { "tolvarinBrain", { 25, 100, 500 }, plays("inventions") },
        { "queen", { 25, 100, 500 }, plays("museum") },
        { "champion", { 10, 50, 250 }, counter("win") },
        { "biggestLoser", { 50, 250, 2500 }, counter("loss") },
        { "makeItRain", { 50, 250, 2500 },
            [&](int coins) {
                // A win is worth three coins here and a loss one: for 50, ten wins give 30 and the
                // 20 losses the rest. At 49 there is one loss fewer.
                counters.update({ { "win", 10 }, { "loss", coins - 30 } });
            } },
        { "rockStar", { 100, 500, 5000 }, [](int xp) { setXpOfFirst(1, xp); } },
        { "livingBarge", { 100, 1000, 5000 }, counter("coinsSpent") },
        { "spaceOddity", { 5, 25, 100 }, [](int stars) { setXpOfFirst(stars, 13); } },
        { "peoplePleaser", { 10, 20, 50 }, [&](int count) { counters["people"] = firstIds(count); } },
        { "halfEmpty", { 1 }, counter("nbRight5") },
        { "halfFull", { 2 }, counter("nbRight5") },
        { "perfectionist", { 10, 100, 500 }, counter("nbRight10") },
        { "wrongWay", { 1, 25, 100 }, counter("nbRight0") },
        { "todaysicon", { 9 }, &ownFirst },
        { "upUpHigh", { 3, 7, 12 }, [](int level) { setLevels(20, level); } },
        { "likesForLikes", { 1 }, likePage },
        { "levelHeaded", { 3, 6, 19 }, [](int level) { setLevels(1, level); } },
        { "allConnected", { 1 }, [&](int count) { natives.facebook->loggedIn = count > 0; } },
        { "flightSchool", { 1 }, [](int version) { user().updateTutorialVersion(version); } },
        { "foodie", { 2, 5, 7 }, [](int count) { setXpOfFirst(count, 249); } },
    };
    // A souvenir added to the table without a case here stops the test instead of going unchecked.
    ASSERT_EQ(std::size(cases), SouvenirConstants::getData().size());

    for (const auto& [id, thresholds, reach] : cases) {
        ASSERT_EQ(row(id).tierCount(), std::ssize(thresholds)) << id;
        for (int tier = 0; tier < std::ssize(thresholds); ++tier) {
            // For cheeseburger the counts run 24, 25, 99, 100, 499, 500, and only the second of
            // each pair may win the tier.
            for (const int count : { thresholds[tier] - 1, thresholds[tier] }) {
                // The order matters. The obtained list is emptied so that a tier won in an earlier
                // round does not stay won, reach then writes its counts, and only after that are
                // the counters saved, fetched and evaluated.
                counters = { { "souvenirObtained", Json::array() } };
                reach(count);
                saveCustomModel(ada, "souvenirProgress", counters);
                await(souvenirs().fetchUserProgression());
                souvenirs().checkUserProgress();
                settle();
                EXPECT_EQ(
                    includes(souvenirs().getSouvenirsObtained(), row(id).tierKey(tier)), count == thresholds[tier])
                    << id << " at " << count;
            }
        }
    }
}

TEST_F(SouvenirControllerTest, QuizzesAndPurchasesGoIntoTheirCounters)
{
    const auto ada = startPlaying("ada");
    souvenirs().updateUserProgression(5, "bob", "101");
    // Seven right answers add to none of the counters nbRight0, nbRight5 and nbRight10, but the
    // play still counts for its category.
    souvenirs().updateUserProgression(7, "bob", "201");
    souvenirs().updateUserProgressionAfterQuiz(10, "cleo", "103", true);
    souvenirs().updateUserProgressionAfterQuiz(0, "bob", "unknown", false);
    // This reports only how an earlier quiz ended, so it adds a loss but no play. With the lost
    // quiz above that makes two losses.
    souvenirs().updateUserProgressAfterPreviousQuiz(false);
    repeat(2, [] { souvenirs().updateUserProgressionAfterPurchase(50); });
    settle();

    const Json progress = stored(ada, "souvenirProgress");
    const Tally counters = { { "nbRight0", 1 }, { "nbRight5", 1 }, { "nbRight10", 1 }, { "win", 1 }, { "loss", 2 },
        { "coinsSpent", 100 } };
    for (const auto& [name, count] : counters)
        EXPECT_EQ(intAt(progress, name), count) << name;
    EXPECT_EQ(toTally(member(progress, "categoryPlay")), (Tally { { "animals", 2 }, { "food", 1 }, { "", 1 } }));
    // Bob was met in three quizzes but is listed once, because the souvenir counts different
    // people.
    EXPECT_THAT(toTexts(member(progress, "people")), ElementsAre("bob", "cleo"));
    // Two purchases of 50 reach 100, the first threshold of livingBarge.
    EXPECT_TRUE(souvenirs().getIsSouvenirNew("livingBarge"));
}

TEST_F(SouvenirControllerTest, OneEvaluationAnnouncesEachTierAndTheyStayWon)
{
    // With 845 XP a destination is past level 7 or just at it, but below 12. That wins two tiers
    // each of upUpHigh and levelHeaded, and the finished tutorial adds flightSchool.
    startPlaying("ada", { { "destination", { { USA, 845 }, { FRANCE, 845 } } } });
    souvenirs().checkUserProgress();
    const auto tiers = ElementsAre("upUpHigh0", "upUpHigh1", "levelHeaded0", "levelHeaded1", "flightSchool0");
    EXPECT_THAT(souvenirs().getSouvenirsObtained(), tiers);
    EXPECT_EQ(screens->souvenirPings, 5);
    EXPECT_EQ(souvenirs().getSouvenirToSeeNumber(), 5);
    EXPECT_EQ(souvenirs().getObtainedSouvenir()->id, "flightSchool");
    settle();

    restart();
    // The obtained tiers come back from the save, so the same evaluation finds nothing new and no
    // ping is shown.
    souvenirs().checkUserProgress();
    EXPECT_THAT(souvenirs().getSouvenirsObtained(), tiers);
    EXPECT_EQ(screens->souvenirPings, 0);
}

TEST_F(SouvenirControllerTest, CountsSurviveAFetchThatTheirSaveOvertakes)
{
    const auto ada = startPlaying("ada");
    souvenirs().updateUserProgressAfterPreviousQuiz(true);
    settle();

    // With this latency the second win is counted and saved while the fetch is still under way. If
    // the fetched count of 1 replaced the 2 held here, the third win would end at 2 and not at 3.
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
    // Nine wins stop one short of the first champion tier, so the tenth, after the restart, shows
    // whether the device's copy was counted on.
    repeat(9, [] { souvenirs().updateUserProgressAfterPreviousQuiz(true); });
    settle();
    backend.replaceAnswers({ "/models/get", LocalBackend::ALWAYS }, SERVER_TROUBLE);
    restart();

    // Discards the requests recorded so far, so that the check below sees only what this win would
    // send.
    backend.takeRequests();
    souvenirs().updateUserProgressAfterPreviousQuiz(true);
    settle();
    EXPECT_TRUE(souvenirs().getIsSouvenirNew("champion"));
    // Counters that were not fetched may be older than the server's, so saving them could
    // overwrite newer ones.
    EXPECT_THAT(backend.requests("/models/set"), IsEmpty());
}

TEST_F(SouvenirControllerTest, AnOpponentsCompletionComesFromTheirCountersAlone)
{
    const auto bob = signUp("bob");
    saveCustomModel(
        bob, "souvenirProgress", { { "win", 25 }, { "coinsSpent", 969 }, { "souvenirObtained", { "champion0" } } });
    // Ada's own 80 XP is there to show that it does not leak into Bob's completion.
    startPlaying("ada", { { "category", { { "101", 80 } } } });
    souvenirs().showOpponentSouvenirs(
        await(souvenirs().getOpponentProgression(await(Kiv::userService().getUser(bob.id)))));

    EXPECT_EQ(screens->current(), "OpponentSouvenirsScreen");
    EXPECT_THAT(souvenirs().getOpponentSouvenirsObtained(), ElementsAre("champion0"));
    // Completion is a percentage of the tier's threshold and is not capped: 25 wins of 10 give
    // 250. It is rounded down, so 969 of 1000 coins give 96. Bob's counters hold no category XP,
    // which makes his rockStar 0, while Ada's 80 of 100 gives 80.
    EXPECT_EQ(souvenirs().getCompletion(row("champion"), 0, true), 250);
    EXPECT_EQ(souvenirs().getCompletion(row("livingBarge"), 1, true), 96);
    EXPECT_EQ(souvenirs().getCompletion(row("rockStar"), 0, true), 0);
    EXPECT_EQ(souvenirs().getCompletion(row("rockStar"), 0), 80);
}

}

}

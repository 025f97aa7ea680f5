/*
 * Checks how the outcome of a sign-in steers the next start, and which achievement calls go out.
 * The two phones use different extension ids, status codes and achievement names, so the fixture
 * picks these by platform. A start means a restart followed by the first request for the manager's
 * instance.
 */
#include "managers/GameCenterManager.h"

#include "DeviceServiceTest.h"
#include "logic/presentation/SouvenirViewModel.h"

namespace ombrix {

namespace {

namespace games = extension::games;
using testing::ElementsAre;
using testing::IsEmpty;

class GameCenterManagerTest : public BothPhonesTest {
protected:
    // For a known id script returns the same object, so this can be called at any time without
    // losing the record or the results.
    ScriptedExtension& service() { return script(isAndroid() ? games::ANDROID_ID : games::IOS_ID); }

    void signIn() { service().send(isAndroid() ? games::ON_SIGN_IN_SUCCESS : games::PLAYER_AUTHENTICATED); }

    std::vector<std::string> callsAtStart()
    {
        restart();
        // Drops what the restart itself caused, such as the end of the old context, so that only
        // the manager's own calls are returned.
        service().takeCalls();
        GameCenterManager::instance();
        return service().takeCalls();
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, GameCenterManagerTest, BOTH_PHONES);

TEST_P(GameCenterManagerTest, TheLastResultDecidesTheNextStart)
{
    // With no earlier result Android still makes an attempt at launch and iOS makes none. After a
    // success both call signIn, and after a failure neither calls anything.
    EXPECT_EQ(callsAtStart(), isAndroid() ? std::vector<std::string> { "startAtLaunch" } : std::vector<std::string> {});
    signIn();
    EXPECT_TRUE(GameCenterManager::instance().activated());
    EXPECT_THAT(callsAtStart(), ElementsAre("signIn"));

    int changes = 0;
    GameCenterManager::STATUS_CHANGED().add(this, [&] { ++changes; });
    // A failed score report does not touch the sign-in status, so just the second event counts as
    // a change.
    service().send(games::SCORE_REPORT_FAILED);
    service().send(isAndroid() ? games::ON_SIGN_IN_FAIL : games::PLAYER_NOT_AUTHENTICATED);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(callsAtStart(), IsEmpty());
}

TEST_P(GameCenterManagerTest, ReportsEachTierWhileSignedIn)
{
    const auto action = Souvenir::Action::Play;
    // The last two arguments show up in the reports as the number of finished tiers and the
    // percentage reached in the others: 1 and 40 with three tiers give 1, 0.4 and 0.4.
    const std::vector souvenirs {
        make<SouvenirViewModel>(Souvenir { "collage", action, {}, { 1, 2, 3 }, { "a", "b" } }, 1, 40),
        make<SouvenirViewModel>(Souvenir { "open", action, {}, { 1 }, { "c" } }, 0, 50),
        make<SouvenirViewModel>(Souvenir { "won", action, {}, { 1 }, { "d" } }, 1, 0),
    };
    callsAtStart();
    auto& manager = GameCenterManager::instance();
    manager.updateAchievements(souvenirs);
    manager.showAchievements();
    // While signed out, reports and the request to show the achievements are dropped and not
    // queued: signIn below does not bring them back.
    EXPECT_THAT(service().takeCalls(), IsEmpty());

    signIn();
    // Every report returns an error, and the remaining tiers must still be reported.
    service().results[games::REPORT_ACHIEVEMENT] = { { "error", "busy" } };
    manager.updateAchievements(souvenirs);
    manager.showAchievements();
    if (isAndroid()) {
        // Android takes its names from the souvenir: "collage" has three tiers but two names, so
        // the third goes out as null. A souvenir with a single tier is reported only once finished
        // and without a value, which is why "c" at 50 percent is absent.
        EXPECT_THAT(service().takeCalls(),
            ElementsAre(R"(reportAchievement["a",1])", R"(reportAchievement["b",0.4])", "reportAchievement[null,0.4]",
                R"(reportAchievement["d"])", "showStandardAchievements"));
    } else {
        // iOS builds the name from the souvenir's own name and the tier counted from zero, and
        // reports unfinished single tiers too.
        EXPECT_THAT(service().takeCalls(),
            ElementsAre(R"(reportAchievement["grp.ombrix.free.collage.0",1])",
                R"(reportAchievement["grp.ombrix.free.collage.1",0.4])",
                R"(reportAchievement["grp.ombrix.free.collage.2",0.4])",
                R"(reportAchievement["grp.ombrix.free.open.0",0.5])", R"(reportAchievement["grp.ombrix.free.won.0",1])",
                "showStandardAchievements"));
        EXPECT_EQ(countLogged("GameCenter reportAchievement error: busy"), 5);
    }
}

}

}

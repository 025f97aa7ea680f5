#include "drive/Monkey.h"
#include "base/Installation.h"
#include "endurance/Endurance.h"
#include "logic/IScreenManager.h"
#include "logic/controller/InterstitialController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/proxy/UserProxy.h"
#include "phone/Phone.h"
#include "platform/Files.h"
#include "support/ResultTest.h"

#include <iostream>

namespace ombrix {

namespace {

/// Where a run begins: a new phone, or a player at home with matches, in a quiz, in the shop, in the settings, on the
/// summary of a week that has just ended, or on the page that the game's own schedule puts between two turns.
enum class Start { SignIn, Home, Quiz, Shop, Settings, Week, Interstitial };

constexpr std::array START_NAMES { "SignIn", "Home", "Quiz", "Shop", "Settings", "Week", "Interstitial" };

constexpr double WEEK = 7 * 24 * 3'600'000.0;

struct Run {
    std::string device;
    Start start;
    std::uint64_t seed;
};

std::vector<Run> runs()
{
    const int seeds = endurance("OMBRIX_MONKEY_SEEDS", 1);
    std::vector<Run> list;
    for (const auto* device : { "iphone", "android" })
        for (std::size_t start = 0; start < START_NAMES.size(); ++start)
            for (int seed = 1; seed <= seeds; ++seed)
                list.push_back({ device, static_cast<Start>(start), static_cast<std::uint64_t>(seed) });
    return list;
}

std::string nameOf(const testing::TestParamInfo<Run>& info)
{
    const auto& run = info.param;
    return run.device + START_NAMES[static_cast<std::size_t>(run.start)] + "Seed" + std::to_string(run.seed);
}

/// Random inputs over a whole phone, from a seed: `--gtest_filter=*/androidQuizSeed3` replays that run.
class MonkeyTest : public ResultTest, public testing::WithParamInterface<Run> {
protected:
    void installServices(Scope& scope) override
    {
        ResultTest::installServices(scope);
        failOnUncaughtErrors(*this);
    }

    MonkeyTest()
    {
        phone.device = GetParam().device;
        device = Phone::describeDevice(phone.device, phone.locale);
    }

    /// Ada at home with three matches: her turn against Bob, Cleo's turn, and one just offered by Dan, who also wrote.
    /// The game follows her week, which each match counts in, so that the calendar's jumps can end it.
    void reachHome()
    {
        ada = startPlaying("ada", { { "coins", 300 } });
        const auto week = WeeklyResultController::instance().getCurrentWeekId();
        UserProxy::instance().setTrackingWeekId(week);
        bob = signUp("bob");
        const auto move = [&](const Player& opponent, const Player& toMove) {
            clock().jumpCalendar(1000);
            const Json scores = { { ada.id, 2 }, { opponent.id, 1 } };
            succeed(ada, "/game/update",
                { { "connectionId", connect(opponent, ada.id) }, { "state", "turn_" + toMove.id },
                    { "data",
                        { { "createdAt", std::floor(clock().nowInSeconds()) },
                            { "weeklyScores", { { week, scores } } } } } });
        };
        move(bob, ada);
        const auto cleo = signUp("cleo");
        move(cleo, ada);
        move(cleo, cleo);
        const auto dan = signUp("dan");
        move(dan, ada);
        say(dan, connect(dan, ada.id), "Ready when you are");
        restart();
    }

    void begin(Start start)
    {
        if (start == Start::SignIn)
            return;
        if (start == Start::Interstitial) {
            // The test catalogue has no pages between turns: the players' own schedule is served instead.
            const auto schedule = files::read(assetsDirectory() / "bucket" / "quizData" / "interstitialData-v2.json");
            ASSERT_TRUE(schedule);
            backend.replaceAnswers({ "interstitialData-v2", LocalBackend::ALWAYS }, *schedule);
        }
        reachHome();
        if (start == Start::Quiz) {
            challenge(signUp("eve"));
            until("QuizScreen");
        } else if (start == Start::Shop) {
            screens().showShopScreen("");
            until("ShopScreen");
        } else if (start == Start::Settings) {
            screens().showSettingsScreen();
            until("SettingsScreen");
        } else if (start == Start::Week) {
            clock().jumpCalendar(WEEK);
            restart();
            until("WeeklyResultSummaryScreen");
        } else if (start == Start::Interstitial) {
            // The first turn has no page, the second one does.
            UserProxy::instance().incrementInterstitialTurn();
            InterstitialController::instance().showInterstitial();
            until("InterstitialScreen");
        }
    }
};

TEST_P(MonkeyTest, PlaysWithoutCrashOrLeakAndRecoversWhenTheNetworkReturns)
{
    begin(GetParam().start);
    drive::Monkey monkey(*this, GetParam().seed);
    const int inputs = endurance("OMBRIX_MONKEY_INPUTS", 150);
    for (int input = 0; input < inputs; ++input)
        ASSERT_NO_THROW(monkey.act()) << "input " << input;
    ASSERT_NO_THROW(monkey.finish());

    std::cout << "reached";
    for (const auto& [screen, count] : monkey.reached())
        std::cout << ' ' << (screen.empty() ? "none" : screen) << '=' << count;
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(runs()), nameOf);

}

}

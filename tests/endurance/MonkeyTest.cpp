#include "drive/Monkey.h"
#include "endurance/Endurance.h"
#include "logic/IScreenManager.h"
#include "phone/Phone.h"
#include "support/ResultTest.h"

#include <iostream>

namespace ombrix {

namespace {

/// Where a run begins: a new phone, or a player at home with matches, in a quiz, in the shop or in the settings.
enum class Start { SignIn, Home, Quiz, Shop, Settings };

constexpr std::array START_NAMES { "SignIn", "Home", "Quiz", "Shop", "Settings" };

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
    void reachHome()
    {
        ada = startPlaying("ada", { { "coins", 300 } });
        bob = signUp("bob");
        const auto move = [&](const Player& opponent, const Player& toMove) {
            clock().jumpCalendar(1000);
            succeed(ada, "/game/update",
                { { "connectionId", connect(opponent, ada.id) }, { "state", "turn_" + toMove.id },
                    { "data", { { "createdAt", std::floor(clock().nowInSeconds()) } } } });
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

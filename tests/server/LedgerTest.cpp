#include "GameBackendTest.h"

namespace ombrix {
namespace {

/// Every move and every purchase here is sent twice.
class LedgerTest : public GameBackendTest {
protected:
    static constexpr auto USA = "6473924464345088";

    Json walletOf(const Player& player) { return succeed(player, "/user/" + player.id + "/get")["purchasedItems"]; }
    int coinsOf(const Player& player) { return intAt(walletOf(player), "coins"); }

    /// Returns the error, if any.
    std::string buy(const Player& player, const std::string& storeId, const std::string& friends = "")
    {
        const Json fields = { { "store", "Local" }, { "receipt", { { "storeId", storeId }, { "friends", friends } } } };
        const Json answer = call(player, "/shop/purchase", fields);
        EXPECT_EQ(call(player, "/shop/purchase", fields), answer);
        if (!flagAt(answer, "error")) {
            EXPECT_EQ(member(answer, "update", "user", player.id, "purchasedItems"), walletOf(player));
        }
        return textAt(answer, "error");
    }
};

TEST_F(LedgerTest, AQuizPaysTheSecondPlayerAtOnceAndTheFirstWithTheirNextMove)
{
    const Json won = playFirst(ada, bob.id, { 4 });
    playSecond(bob, won, { 9 });
    const Json tied = playFirst(bob, ada.id, { 6 });
    EXPECT_EQ(coinsOf(bob), 103);
    EXPECT_EQ(coinsOf(ada), 100);

    playSecond(ada, tied, { 6 });
    EXPECT_EQ(coinsOf(ada), 102);
    const Json lost = playFirst(ada, bob.id, { 10 });
    EXPECT_EQ(coinsOf(bob), 103);

    playSecond(bob, lost, { 2 });
    EXPECT_EQ(coinsOf(bob), 105);
    post(bob, "deletedBy_" + bob.id);
    EXPECT_EQ(coinsOf(ada), 105) << "a deleted match has no next move to wait for";
}

TEST_F(LedgerTest, ScoresCountSpeedAndCombos)
{
    const std::pair<Play, int> CASES[] = {
        { { 0 }, 0 },
        { { 1, 9900 }, 515 },
        { { 1, 10'000 }, 200 },
        { { 3, 2000 }, 3 * 1700 },
        { { 7, 0 }, 2000 + 2200 + 2500 + 3000 + 3500 + 4000 + 4000 },
    };
    for (const auto& [play, score] : CASES)
        EXPECT_EQ(server::Quiz(answered(newQuiz(), "7", play)).scoreOf({ 7 }), score) << play.right << " right";
}

TEST_F(LedgerTest, TheSecondPlayerCanNeitherRewriteTheFirstsAnswersNorFinishAQuizTwice)
{
    Json quiz = playFirst(ada, bob.id, { 10 });
    quiz.erase("answers");
    quiz = answered(quiz, ada.id, { 0 });
    playSecond(bob, quiz, { 5 });
    wait(1000);
    playSecond(bob, quiz, { 10, 0 });
    EXPECT_EQ(coinsOf(bob), 101);
}

TEST_F(LedgerTest, BotQuizzesPayWhenThePlayerHasSeenThem)
{
    contact = connect(ada, botId);
    const Json mine = playFirst(ada, botId, { 9 });
    const Json bots = answered(newQuiz(), botId, { 8 });
    move(ada, ada.id, { { "previousQuiz", answered(mine, botId, { 3 }) }, { "currentQuiz", bots } });
    EXPECT_EQ(coinsOf(ada), 100);

    playSecond(ada, bots, { 2 });
    EXPECT_EQ(coinsOf(ada), 104);
}

TEST_F(LedgerTest, CategoriesCostWhatTheCatalogueSaysDownToNothing)
{
    EXPECT_EQ(buy(ada, "category.104"), "popupError.constants.notEnoughCoinsInShop");
    EXPECT_EQ(buy(ada, "category.999"), "NOT_FOUND");
    EXPECT_EQ(buy(ada, "category.102"), "");
    EXPECT_EQ(buy(ada, "category.101"), "");
    EXPECT_EQ(toJsonText(walletOf(ada)), R"({"coins":0,"categories":["102","101"],"claimedBonus":[]})");
}

TEST_F(LedgerTest, EnoughDifferentFriendsUnlockACategoryThatAllowsIt)
{
    const std::string two = "request=1&to%5B0%5D=a&to%5B1%5D=b";
    EXPECT_EQ(buy(ada, "category.friends.103", "request=1&to%5B0%5D=a&to%5B1%5D=a"), "INVALID_INPUT");
    EXPECT_EQ(buy(ada, "category.friends.104", two), "INVALID_INPUT");
    EXPECT_EQ(buy(ada, "category.friends.103", two), "");
    EXPECT_EQ(buy(ada, "category.103"), "");
    EXPECT_EQ(toJsonText(walletOf(ada)), R"({"coins":100,"categories":["103"],"claimedBonus":[]})");
}

TEST_F(LedgerTest, EachLevelAndBonusPaysOnce)
{
    for (const char* level : { "2", "3", "02", "2.", "1", "21", "" })
        buy(ada, fmt::format("levelup.{}.{}", USA, level));
    EXPECT_EQ(buy(ada, "levelup.42.2"), "NOT_FOUND");
    EXPECT_EQ(coinsOf(ada), 150);

    EXPECT_EQ(buy(ada, "signup.other"), "NOT_FOUND");
    EXPECT_EQ(buy(ada, "signup.facebook"), "NOT_CONNECTED_TO_FACEBOOK");
    succeed(ada, "/user/account/pairing/add", { { "fbToken", addSocialIdentity("901", "Ada") } });
    buy(ada, "signup.facebook");
    buy(ada, "signup.premium");
    EXPECT_EQ(toJsonText(walletOf(ada)),
        R"({"coins":400,"categories":[],"claimedBonus":["signup.facebook","signup.premium"]})");
}

}
}

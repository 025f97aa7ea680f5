/*
 * Checks how quizzes, purchases, levels and bonuses change a player's coins, reading the wallet
 * back from the server after the moves. The quiz tests go through the turn helpers of the base
 * fixture, and the shop tests through buy(). Both repeat their request and expect the same answer,
 * so a payment or charge made twice would show up in the balances. A new account starts with 100
 * coins, from which the expected amounts are counted.
 */
#include "GameBackendTest.h"

namespace ombrix {
namespace {

/// Every move and every purchase here is sent twice.
class LedgerTest : public GameBackendTest {
protected:
    // Destination id that links the two halves of a level claim: it stands in the store id and is
    // the key of the saved XP.
    static constexpr auto USA = "6473924464345088";

    Json walletOf(const Player& player) { return succeed(player, "/user/" + player.id + "/get")["purchasedItems"]; }
    int coinsOf(const Player& player) { return intAt(walletOf(player), "coins"); }

    /// Returns the error, if any.
    std::string buy(const Player& player, const std::string& storeId, const std::string& friends = "")
    {
        const Json fields = { { "store", "Local" }, { "receipt", { { "storeId", storeId }, { "friends", friends } } } };
        const Json answer = call(player, "/shop/purchase", fields);
        // The repeat has to give the same answer, error or not. The wallet in that answer is then
        // compared with one fetched after the repeat, so a second charge would fail the test.
        EXPECT_EQ(call(player, "/shop/purchase", fields), answer);
        if (!flagAt(answer, "error")) {
            EXPECT_EQ(member(answer, "update", "user", player.id, "purchasedItems"), walletOf(player));
        }
        return textAt(answer, "error");
    }
};

// The amounts follow from 3 coins for a win and 1 for a tie or a loss. The second player is paid
// on finishing; the first player's share waits until that player moves.
TEST_F(LedgerTest, AQuizPaysTheSecondPlayerAtOnceAndTheFirstWithTheirNextMove)
{
    const Json won = playFirst(ada, bob.id, { 4 });
    playSecond(bob, won, { 9 });
    const Json tied = playFirst(bob, ada.id, { 6 });
    EXPECT_EQ(coinsOf(bob), 103);
    EXPECT_EQ(coinsOf(ada), 100);

    // Ada gets 1 for the tie and the 1 still owed for the quiz she lost 4 to 9, hence 102.
    playSecond(ada, tied, { 6 });
    EXPECT_EQ(coinsOf(ada), 102);
    const Json lost = playFirst(ada, bob.id, { 10 });
    EXPECT_EQ(coinsOf(bob), 103);

    // Bob's 2 coins are 1 for this loss and 1 for the tie he opened. Ada's 3 for winning stay owed
    // until the match is deleted.
    playSecond(bob, lost, { 2 });
    EXPECT_EQ(coinsOf(bob), 105);
    post(bob, "deletedBy_" + bob.id);
    EXPECT_EQ(coinsOf(ada), 105) << "a deleted match has no next move to wait for";
}

TEST_F(LedgerTest, ScoresCountSpeedAndCombos)
{
    // A single right answer loses 0.15 points per unit of time from 2000, so 9900 leaves 515, but
    // at 10,000 the score is a flat 200. Combos raise instant answers step by step up to 4000,
    // while three answers at 2000 earn no combo.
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
    // Ada really had ten right. Were her forged zero accepted, Bob's five would win and pay 3
    // instead of 1.
    Json quiz = playFirst(ada, bob.id, { 10 });
    quiz.erase("answers");
    quiz = answered(quiz, ada.id, { 0 });
    playSecond(bob, quiz, { 5 });
    // Moves are dated in whole seconds, so a second's wait makes this a new move and not a repeat
    // of the last one.
    wait(1000);
    playSecond(bob, quiz, { 10, 0 });
    EXPECT_EQ(coinsOf(bob), 101);
}

TEST_F(LedgerTest, BotQuizzesPayWhenThePlayerHasSeenThem)
{
    contact = connect(ada, botId);
    const Json mine = playFirst(ada, botId, { 9 });
    const Json bots = answered(newQuiz(), botId, { 8 });
    // One move returns Ada's quiz with the bot's answers and brings the bot's own quiz. Nothing is
    // paid until she plays that one: 3 for 9 against 3, and 1 for 2 against 8.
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
    succeed(ada, "/user/account/pairing/add", { { "fbToken", addSocialIdentity("900", "Ada") } });
    addSocialIdentity("901", "Bea");
    addSocialIdentity("902", "Cy");
    const auto invitation = [](const char* first, const char* second) {
        return encodeForm({ { "request", "1" }, { "to[0]", first }, { "to[1]", second } });
    };
    // An invitation fails if it names the same friend twice, an unknown identity or the buyer's
    // own.
    for (const auto* other : { "901", "903", "900" })
        EXPECT_EQ(buy(ada, "category.friends.103", invitation("901", other)), "INVALID_INPUT") << other;
    EXPECT_EQ(buy(ada, "category.friends.104", invitation("901", "902")), "INVALID_INPUT");
    EXPECT_EQ(buy(ada, "category.friends.103", invitation("901", "902")), "");
    // Buying a category that is already owned succeeds and costs nothing, so the 100 coins remain.
    EXPECT_EQ(buy(ada, "category.103"), "");
    EXPECT_EQ(toJsonText(walletOf(ada)), R"({"coins":100,"categories":["103"],"claimedBonus":[]})");
}

/// A level pays once it is reached, which the client has told by saving the XP of the quiz before it claims the
/// level. The premium bonus goes to a premium client.
TEST_F(LedgerTest, EachLevelAndBonusPaysOnceWhenEarned)
{
    const auto saveProgress = [&](const Json& data) {
        succeed(ada, "/models/set", { { "update", { { "user", { { ada.id, { { "data", data } } } } } } } });
    };
    const auto claim = [&](const char* level) { return buy(ada, fmt::format("levelup.{}.{}", USA, level)); };
    EXPECT_EQ(claim("2"), "NOT_FOUND") << "no XP";
    // The game counts a destination's XP as that of its categories.
    saveProgress({ { "category", { { "101", 3 }, { "102", 2 }, { "201", 50 } } } });
    // Categories 101 and 102 give 5 XP, enough for level 2 but not 3. The 50 XP of category 201
    // belong elsewhere, or level 3 would be reached as well.
    EXPECT_EQ(claim("2"), "");
    // Level numbers must be written exactly: a leading zero or trailing dot is no second way to
    // claim level 2.
    for (const char* level : { "3", "02", "2.", "1", "21", "" })
        EXPECT_EQ(claim(level), "NOT_FOUND") << level;
    saveProgress({ { "destination", { { USA, 40 } } } });
    EXPECT_EQ(claim("3"), "");
    EXPECT_EQ(claim("4"), "NOT_FOUND");
    EXPECT_EQ(buy(ada, "levelup.42.2"), "NOT_FOUND");
    // The two levels paid 50 together, although each claim was sent twice.
    EXPECT_EQ(coinsOf(ada), 150);

    EXPECT_EQ(buy(ada, "signup.other"), "NOT_FOUND");
    EXPECT_EQ(buy(ada, "signup.facebook"), "NOT_CONNECTED_TO_FACEBOOK");
    succeed(ada, "/user/account/pairing/add", { { "fbToken", addSocialIdentity("901", "Ada") } });
    buy(ada, "signup.facebook");
    const auto startOn = [&](const char* build) {
        succeed(ada, "/client/init", { { "appBuildKind", build }, { "fields", Json::array() } });
    };
    EXPECT_EQ(buy(ada, "signup.premium"), "NOT_FOUND") << "a client that has not said";
    startOn("free_prod");
    EXPECT_EQ(buy(ada, "signup.premium"), "NOT_FOUND");
    startOn("premium_prod");
    buy(ada, "signup.premium");
    EXPECT_EQ(toJsonText(walletOf(ada)),
        R"({"coins":400,"categories":[],"claimedBonus":["signup.facebook","signup.premium"]})");
}

}
}

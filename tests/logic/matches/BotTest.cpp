/*
 * Tests the bot as an opponent in two ways. The first tests play through whole matches: the player
 * answers a quiz, the bot's reply gets a timestamp, and reopening the match brings its turn and a
 * new quiz. The others call BotPlay directly and draw many times, since its answers and delays are
 * random and only their ranges can be checked. Both rest on the weekly standing between player and
 * bot, which decides how well the bot plays.
 */
#include "base/Lists.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "logic/Game.h"
#include "logic/controller/BotController.h"
#include "logic/controller/BotPlay.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "support/QuizTest.h"

namespace ombrix {

namespace {

// Answers and questions are paired by position. There must be at least as many answers as
// questions, or at() throws.
int countRight(const Questions& questions, const QuizAnswerData& answers)
{
    int count = 0;
    for (std::size_t i = 0; i < questions.size(); ++i)
        count += answers.at(i).isRightFor(questions[i]);
    return count;
}

class BotTest : public QuizTest {
protected:
    /// The player has answered a first quiz, and it is the bot's turn.
    void openAgainstBot(Play play)
    {
        ada = startPlaying("ada");
        botId = Game::config().BOT_ID;
        // For a new player the search gives the bot without asking the server for an opponent,
        // which the first test checks.
        PvpController::instance().searchRandomOpponent();
        playNewQuiz(play);
    }

    Player ada;
    std::string botId;
};

TEST_F(BotTest, PlaysItsTurnWhenThePlayerReopensTheMatch)
{
    openAgainstBot({ .rightCount = 7 });
    EXPECT_TRUE(backend.requests("/matching/find").empty());
    const auto waiting = matchAgainst(botId);
    EXPECT_EQ(waiting->state(), KivMultiplayerGame::OPPONENT_TURN);
    const double delay = waiting->botTimestamp() - clock().nowInSeconds();
    // One waiting match means a reply after 5 to 9 minutes, that is 300 to 540 seconds. The lower
    // bound is 299 because a little time may have passed since the draw.
    EXPECT_TRUE(delay > 299 && delay <= 540) << delay;
    // The push is planned for the moment of the bot's reply, cut to whole seconds.
    EXPECT_EQ(gameNatives.push->planned.at(1004).timestamp, static_cast<std::int64_t>(waiting->botTimestamp()));

    openMatch(botId);
    awaitScreen("PreviousResultScreen");
    const auto match = PvpProxy::instance().getCurrentPvp();
    const auto previous = match->previousQuiz();
    const auto current = match->currentQuiz();
    EXPECT_EQ(countRight(previous->questions(), previous->userAnswers().value()), 7);
    // The bot has answered twice: the player's quiz as its second turn, and a new quiz as its
    // first, which now waits for the player.
    EXPECT_EQ(countRight(previous->questions(), previous->opponentAnswers().value()), 6);
    EXPECT_EQ(countRight(current->questions(), current->opponentAnswers().value()), 6);
    EXPECT_FALSE(current->userAnswers());
    EXPECT_EQ(current->destinationId(), USA);
    EXPECT_EQ(match->userGlobalCounter(), 0);

    // Opening the match again must not let the bot play twice, so the number of updates stays the
    // same.
    const auto posts = backend.requests("/game/update").size();
    openMatch(botId);
    leavePreviousResult();
    EXPECT_EQ(backend.requests("/game/update").size(), posts) << "The turn is the player's already";

    playQuiz(FLAWLESS);
    leaveResult();
    playNewQuiz({ .rightCount = 3 });
    openMatch(botId);
    awaitScreen("PreviousResultScreen");
    const auto later = PvpProxy::instance().getCurrentPvp();
    EXPECT_EQ(later->getUserWeekCounter(WeeklyResultController::instance().getCurrentWeekId()), 1);
    EXPECT_EQ(countRight(later->currentQuiz()->questions(), later->currentQuiz()->opponentAnswers().value()), 3)
        << "A bot that is behind keeps up with the player";
}

TEST_F(BotTest, AFailedTurnLeadsHomeAndCanBePlayedAgain)
{
    openAgainstBot(FLAWLESS);
    // With both updates dropped the bot's turn cannot be stored. The match stays at the bot's
    // turn, so reopening it later tries again.
    backend.dropRequests({ "/game/update", 2 });
    openMatch(botId);
    awaitPopUp();
    dismissPopUp();
    awaitScreen("PvpScreen");

    openMatch(botId);
    awaitScreen("PreviousResultScreen");
}

TEST_F(BotTest, AFailedFetchOfTheBotLeadsHome)
{
    startPlaying("ada");
    backend.dropRequests({ Game::config().BOT_ID, 2 });
    PvpController::instance().searchRandomOpponent();
    awaitPopUp();
    dismissPopUp();
    awaitScreen("PvpScreen");
}

TEST_F(BotTest, DrawsOnlyCategoriesThatTheCatalogueHolds)
{
    openAgainstBot(FLAWLESS);
    // Only WILDLIFE is in the catalogue. A draw from the bare list would hit it just once in eight
    // times, if each entry were equally likely.
    Json categories = { "901", "902", "903", "904", "905", "906", "907", WILDLIFE };
    const Json usa = { { "id", USA }, { "name", "USA" }, { "categories", categories } };
    SelectionDBProxy::instance().ingestDestinations(Json::array({ usa }));
    EXPECT_EQ(await(BotController::instance().replyToUser(matchAgainst(botId)))->currentQuiz()->categoryId(), WILDLIFE);
}

using BotPlayTest = PlatformTest;

TEST_F(BotPlayTest, FollowsTheWeeklyStanding)
{
    struct Range {
        int min;
        int max;
    };
    // playerLead is the player's lead over the bot in the week, negative when the bot is ahead.
    // The ranges include both ends, with times in milliseconds. In the second turn 1280 to 1919 is
    // a fifth to either side of 1600: from 0.8 times it up to, but not including, 1.2 times it,
    // 1920.
    struct Case {
        bool isFirstTurn;
        int playerLead;
        int playerRight;
        Range right;
        Range time;
    };
    // The player takes 2000 ms for a right answer, and 4000 for a wrong one.
    const Case cases[] = {
        { true, -1, 10, { 4, 4 }, { 1000, 2999 } },
        { true, 0, 5, { 4, 4 }, { 2500, 4499 } },
        { true, 0, 0, { 0, 0 }, { 3500, 5499 } },
        { true, 1, 0, { 1, 1 }, { 3000, 4999 } },
        { false, 2, 0, { 0, 9 }, { 1200, 4797 } },
        { false, 2, 5, { 5, 9 }, { 1120, 1679 } },
        { false, 2, 10, { 10, 10 }, { 1280, 1919 } },
        { false, 1, 0, { 0, 0 }, { 400, 599 } },
        { false, 1, 5, { 4, 5 }, { 1600, 2399 } },
        { false, 0, 0, { 0, 0 }, { 1200, 4797 } },
        { false, 0, 10, { 10, 10 }, { 2080, 3119 } },
        { false, -3, 5, { 4, 4 }, { 2080, 3119 } },
    };
    // The right answer is 1 in all ten questions, so an answer of 0 is wrong.
    const Questions questions(10, Question({ { "rightAnswerIndex", 1 } }));

    for (const auto& [isFirstTurn, lead, playerRight, right, time] : cases) {
        SCOPED_TRACE(testing::Message() << "first " << isFirstTurn << ", lead " << lead << ", right " << playerRight);
        QuizAnswerData played(10, Answer(0, 4000));
        // The first playerRight answers become right and quick. With 5 of 10 the player's average
        // is 3000 ms.
        std::fill_n(played.begin(), playerRight, Answer(1, 2000));
        const BotPlay bot(lead, questions, played);

        std::set<int> counts;
        std::set<int> times;
        for (int round = 0; round < 100; ++round) {
            const auto answers = isFirstTurn ? bot.playFirstTurn(questions) : bot.playSecondTurn(questions);
            counts.insert(countRight(questions, answers));
            for (const auto& answer : answers)
                times.insert(answer.time());
        }
        // The number of right answers must reach both ends of its range within the 100 rounds,
        // while the times only have to stay inside theirs, as a range of thousands of values is
        // not sure to show its ends.
        EXPECT_EQ(*counts.begin(), right.min);
        EXPECT_EQ(*counts.rbegin(), right.max);
        EXPECT_GE(*times.begin(), time.min);
        EXPECT_LE(*times.rbegin(), time.max);
    }
}

TEST_F(BotPlayTest, RepliesLaterTheMoreMatchesWaitAndTheOlderTheMatch)
{
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    struct Case {
        int waitingMatches;
        int winsInMatch;
        int unit;
        int min;
        int max;
    };
    // From five waiting matches on, the reply takes one to two days, whatever the wins. With fewer
    // matches it stays below six hours, and the wins stand for the age of the match.
    const Case cases[] = {
        { 1, 4, MINUTE, 5, 9 },
        { 2, 5, MINUTE, 60, 119 },
        { 3, 0, MINUTE, 60, 359 },
        { 4, 9, MINUTE, 60, 359 },
        { 5, 0, HOUR, 24, 47 },
        { 6, 9, HOUR, 24, 47 },
    };
    for (const auto& [waiting, wins, unit, min, max] : cases) {
        std::set<int> delays;
        // The widest range has 300 values, from 60 to 359 minutes. If they are equally likely,
        // 3000 draws miss a given end with a chance of about 1 in 22,000, so both ends can be
        // checked exactly.
        for (int round = 0; round < 3000; ++round)
            delays.insert(BotPlay::drawReplyDelay(waiting, wins));
        EXPECT_EQ(*delays.begin(), min * unit) << waiting << " waiting, " << wins << " wins";
        EXPECT_EQ(*delays.rbegin(), max * unit) << waiting << " waiting, " << wins << " wins";
        // Delays are whole minutes or whole hours, given in seconds, so 5 minutes is 300.
        EXPECT_TRUE(std::ranges::all_of(delays, [unit](int delay) { return delay % unit == 0; }));
    }
}

}

}

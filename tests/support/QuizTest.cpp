/*
 * Plays turns of a match by calling the game's controllers directly, waiting for the expected
 * screen before most steps. Two further helpers read the outcome from the server rather than from
 * the game, so a test can compare both sides.
 */
#include "support/QuizTest.h"

#include "base/Lists.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/QuizController.h"
#include "logic/controller/SelectionController.h"
#include "logic/model/Pvp.h"

namespace ombrix {

void QuizTest::challenge(const Player& opponent)
{
    PvpController::instance().showPvpList();
    PvpController::instance().exitPvpList();
    // The search uses the address, so the player must come from a source that sets it, as
    // signUpHere() does; currentPlayer() does not.
    PvpController::instance().searchOpponent(opponent.email);
    awaitScreen("DestinationScreen");
}

Ref<Pvp> QuizTest::matchAgainst(const std::string& opponentId)
{
    auto& matches = PvpController::instance();
    matches.showPvpList();
    // Lets the list's pending work finish before it is searched.
    settle();
    const auto match = firstWhere(
        matches.getPvpList(), [&](const Ref<Pvp>& listed) { return listed->opponent()->id() == opponentId; });
    if (!match)
        throw std::runtime_error("There is no match against " + opponentId);
    return match;
}

void QuizTest::openMatch(const std::string& opponentId)
{
    const auto match = matchAgainst(opponentId);
    // matchAgainst() has opened the list, so it is left before the quiz starts.
    PvpController::instance().exitPvpList();
    PvpController::instance().registerPvpAndStartQuiz(match);
}

void QuizTest::choose(const std::string& destinationId, const std::string& categoryId)
{
    awaitScreen("DestinationScreen");
    SelectionController::instance().onDestinationSelected(SelectionDBProxy::instance().getDestination(destinationId));
    awaitScreen("CategoryScreen");
    SelectionController::instance().onCategorySelected(SelectionDBProxy::instance().getCategory(categoryId));
}

void QuizTest::playQuiz(Play play)
{
    auto& quiz = QuizController::instance();
    awaitScreen("CountdownScreen");
    quiz.getPreloader()->onSuccess(this, [this] { screens->showQuizScreen(); });
    awaitScreen("QuizScreen");

    int answered = 0;
    do {
        const int right = quiz.getCurrentQuestion().rightAnswerIndex();
        quiz.startTimer();
        // The wait falls between starting the timer and answering, which makes play.time the time
        // taken for the answer.
        wait(play.time);
        // With a rightCount of 7, answers 0 to 6 are right and the rest wrong. The wrong index is
        // 1 - right, so 0 becomes 1 and 1 becomes 0; this relies on the right index being one of
        // those two.
        quiz.answerQuestion(answered++ < play.rightCount ? right : 1 - right);
    } while (!quiz.answerAnimationFinished());
    quiz.showResult();
    settle();
}

void QuizTest::playNewQuiz(Play play)
{
    choose();
    playQuiz(play);
}

void QuizTest::leaveResult()
{
    awaitScreen("ResultScreen");
    PvpController::instance().showScreenAfterQuizEnd();
    settle();
}

void QuizTest::leavePreviousResult()
{
    awaitScreen("PreviousResultScreen");
    PvpController::instance().showScreenAfterPreviousQuizEnd();
    settle();
}

Json QuizTest::storedMatch(const Player& player)
{
    const Json answer = succeed(player, "/game/list");
    const auto records = entries(member(answer, "update", "game"));
    // Entries are pairs of key and record, so the second half is the match itself.
    return records.empty() ? Json() : records.front().second;
}

int QuizTest::storedCoins(const Player& player)
{
    const Json answer = succeed(player, "/models/get", { { "batch", { { "user", Json::array({ player.id }) } } } });
    return intAt(member(answer, "update", "user", player.id, "purchasedItems"), "coins");
}

}

/*
 * Plays a match up to its result by driving the controllers, each step first waiting for the
 * screen or the list that it needs. reachResult() strings the steps together, choose() and
 * answer() are the two halves of a quiz, and playNextQuiz() runs just those two.
 */
#include "support/ResultTest.h"

#include "logic/controller/PvpController.h"
#include "logic/controller/QuizController.h"
#include "logic/controller/SelectionController.h"
#include "logic/model/GameRecord.h"

namespace ombrix {

void ResultTest::reachResult(const Turn& turn)
{
    switchProfile("ada");
    ada = startPlaying("ada", { { GameRecord::CATEGORY_XP, { { WILDLIFE, turn.xp } } } });
    if (!turn.opponentRightCount) {
        bob = signUp("bob");
        challenge(bob);
    } else {
        switchProfile("bob");
        bob = startPlaying("bob");
        challenge(ada);
        answer(*turn.opponentRightCount);
        switchProfile("ada");
        openMatch();
    }
    // Installed after the last switch of profile, so it hears nothing of the sign-ups or of bob's
    // quiz.
    Game::instance().natives().tracker = tracker;
    answer(turn.rightCount);
}

void ResultTest::awaitButtons()
{
    until("ChatShareButton");
    wait(500);
}

void ResultTest::openMatch()
{
    auto& matches = PvpController::instance();
    matches.showPvpList();
    until("a match", [&] { return !matches.getPvpList().empty(); });
    matches.exitPvpList();
    matches.registerPvpAndStartQuiz(matches.getPvpList().front());
}

void ResultTest::challenge(const Player& opponent)
{
    PvpController::instance().exitPvpList();
    PvpController::instance().searchOpponent(opponent.email);
    choose();
}

void ResultTest::playNextQuiz(int rightCount)
{
    choose();
    answer(rightCount);
}

void ResultTest::choose()
{
    const auto& catalogue = SelectionDBProxy::instance();
    until("DestinationScreen");
    SelectionController::instance().onDestinationSelected(catalogue.getDestination(USA));
    until("CategoryScreen");
    SelectionController::instance().onCategorySelected(catalogue.getCategory(WILDLIFE));
}

void ResultTest::answer(int rightCount)
{
    auto& quiz = QuizController::instance();
    until("CountdownScreen");
    const TriggerFuture<Unit> photos;
    const Owner listener;
    // No question is answered before the preloader reports success. `listener` lives to the end of
    // the method, beyond the wait.
    quiz.getPreloader()->onSuccess(&listener, [photos] { photos.complete(); });
    await<Unit>(photos);

    int answered = 0;
    do {
        const int right = quiz.getCurrentQuestion().rightAnswerIndex();
        quiz.startTimer();
        // With a rightCount of 7, answers 0 to 6 are right and the rest wrong. 1 - right turns
        // index 0 into 1 and 1 into 0.
        quiz.answerQuestion(answered++ < rightCount ? right : 1 - right);
    } while (!quiz.answerAnimationFinished());
    quiz.showResult();
    settle();
}

}

/*
 * Adds up the running score of a quiz, one answer at a time. recordAnswer() leaves the rules to
 * ScoreController and carries each combo level over to the next call, so every answer must be
 * recorded once and in play order. hasOpponentPlayed must be set before the first call, or the
 * opponent's score and lists miss the earlier questions.
 */
#include "logic/model/QuizViewData.h"

#include "logic/controller/ScoreController.h"

namespace ombrix {

QuizViewData::QuizViewData(std::string destinationId, std::string categoryId, Questions questions)
    : _destinationId(std::move(destinationId))
    , _categoryId(std::move(categoryId))
    , _questions(std::move(questions))
{
}

void QuizViewData::recordAnswer(const Question& question, const Answer& answer, const Answer& opponentAnswer)
{
    const auto& rules = ScoreController::instance();
    ++totalAnswersCount;
    questionIds.push_back(question.id());

    const bool isRight = answer.isRightFor(question);
    const int points = rules.computeScore(answer.time(), isRight);
    // The level is updated before the bonus is computed, so the bonus depends on the level that
    // includes this answer.
    userComboLevel = rules.computeComboLevel(isRight, answer.time(), userComboLevel);
    timeForCurrentQuestion = answer.time();
    bonusPointsForCurrentQuestion = rules.computeBonusPoint(points, userComboLevel);
    // With 80 points and a bonus of 20, the question counts 100 in both the total and the list.
    scoreForCurrentQuestion = points + bonusPointsForCurrentQuestion;
    userScore += scoreForCurrentQuestion;
    userScorePerQuestion.push_back(scoreForCurrentQuestion);
    userTimePerQuestion.push_back(answer.time());
    rightAnswersCount += isRight;

    if (!hasOpponentPlayed)
        return;
    const bool isOpponentRight = opponentAnswer.isRightFor(question);
    // The opponent's level also moves first, and the points then come with the bonus already
    // included.
    opponentComboLevel = rules.computeComboLevel(isOpponentRight, opponentAnswer.time(), opponentComboLevel);
    const int opponentPoints
        = rules.computeScoreWithBonusPoints(opponentAnswer.time(), isOpponentRight, opponentComboLevel);
    opponentScore += opponentPoints;
    opponentScorePerQuestion.push_back(opponentPoints);
    opponentTimePerQuestion.push_back(opponentAnswer.time());
}

}

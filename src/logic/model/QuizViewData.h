#pragma once

#include "base/Owner.h"
#include "logic/model/Answer.h"

namespace ombrix {

/// The running score of one quiz. QuizController writes it, and all the screens of that quiz read it. Times are in
/// milliseconds, and points include their bonus.
class QuizViewData : public Owner {
public:
    QuizViewData(std::string destinationId, std::string categoryId, Questions questions);

    const std::string& destinationId() const { return _destinationId; }
    const std::string& categoryId() const { return _categoryId; }
    const Questions& questions() const { return _questions; }

    /// Scores the player's answer to the next question and, if the opponent has played, the opponent's.
    void recordAnswer(const Question& question, const Answer& answer, const Answer& opponentAnswer);

    bool isUserWinning() const { return userScore > opponentScore; }

    int userScore = 0;
    /// Over the questions that the player has answered so far.
    int opponentScore = 0;

    // The player's last answer.
    int scoreForCurrentQuestion = 0;
    int timeForCurrentQuestion = 0;
    int bonusPointsForCurrentQuestion = 0;

    int userComboLevel = 0;
    int opponentComboLevel = 0;
    int totalAnswersCount = 0;
    bool hasOpponentPlayed = false;
    int rightAnswersCount = 0;

    // These three stay 0 in the replay of a previous quiz.
    int initialCategoryXp = 0;
    int initialDestinationXp = 0;
    int xpWon = 0;

    // One entry for each answer. The opponent's stay empty unless the opponent has played.
    std::vector<int> userScorePerQuestion;
    std::vector<int> opponentScorePerQuestion;
    std::vector<int> userTimePerQuestion;
    std::vector<int> opponentTimePerQuestion;
    std::vector<std::string> questionIds;

private:
    std::string _destinationId;
    std::string _categoryId;
    Questions _questions;
};

}

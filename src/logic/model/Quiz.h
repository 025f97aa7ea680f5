#pragma once

#include "base/Owner.h"
#include "logic/model/Answer.h"

namespace ombrix {

class Pvp;

/// Ten questions of one category and both players' answers: the "currentQuiz" or the "previousQuiz" of a match.
class Quiz : public Owner {
public:
    static constexpr double NO_TIMESTAMP = -1;

    /// The match names the opponent, which tells the two lists of answers apart. The object may be null.
    Quiz(const Json& object, const Ref<const Pvp>& match);

    /// Takes in a later version of the same quiz. What the object lacks stays, and the questions are read only once.
    void update(const Json& object);

    /// Whether the object is another quiz, and so nothing for update().
    bool hasOtherQuestionsThan(const Json& object) const;

    /// In play order.
    const Questions& questions() const { return _questions; }

    /// Nothing while that player has not played.
    std::optional<QuizAnswerData> userAnswers() const { return _userAnswers; }
    std::optional<QuizAnswerData> opponentAnswers() const { return _opponentAnswers; }

    /// Empty in old quizzes, until updateDestinationId() supplies one.
    const std::string& destinationId() const { return _destinationId; }
    void updateDestinationId(const std::string& destinationId);
    const std::string& categoryId() const { return _categoryId; }
    double timestamp() const { return _timestamp; }

    /// The form in which a match stores it.
    Json toObject() const;

private:
    std::string opponentId() const;

    WeakRef<const Pvp> _match;
    Questions _questions;
    std::optional<QuizAnswerData> _userAnswers;
    std::optional<QuizAnswerData> _opponentAnswers;
    std::string _destinationId;
    std::string _categoryId;
    double _timestamp = NO_TIMESTAMP;
    Json _scores;
};

}

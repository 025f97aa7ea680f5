#pragma once

#include "logic/model/Question.h"

namespace ombrix {

/// What a player chose for one question, and how fast.
class Answer {
public:
    /// A gap in a player's list. It is never right.
    Answer() = default;
    Answer(int index, int time, std::string questionId = {});

    /// Anything but an object is a gap.
    static Answer answerFromData(const Json& object);

    int index() const { return _index; }
    /// In milliseconds.
    int time() const { return _time; }
    const std::string& questionId() const { return _questionId; }

    bool isRightFor(const Question& question) const { return _index == question.rightAnswerIndex(); }

    Json toObject() const;

private:
    static constexpr int NO_INDEX = -1;

    int _index = NO_INDEX;
    int _time = 0;
    std::string _questionId;
};

/// One player's answers to a quiz, in the order of the questions.
using QuizAnswerData = std::vector<Answer>;

/// The list as a match stores it.
Json toObjects(const QuizAnswerData& answers);

/// A gap where there is no list, or where it is too short.
Answer answerAt(const std::optional<QuizAnswerData>& answers, std::size_t position);

}

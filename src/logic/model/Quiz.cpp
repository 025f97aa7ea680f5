/*
 * Holds one quiz of a match and merges later versions of its Json into it. The constructor and
 * later versions both go through update(), which lets values already held survive when the object
 * lacks them. Answers are filed under player ids, so reading and writing them needs both the
 * current player and, through the match, the opponent.
 */
#include "logic/model/Quiz.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/model/Pvp.h"

namespace ombrix {

namespace {

std::string userId()
{
    const auto me = Kiv::me();
    return me ? me->id() : "";
}

Questions readQuestions(const Json& quiz)
{
    return mapped(elements(member(quiz, "questions")), [](const Json& object) { return Question(object); });
}

void readAnswers(const Json& quiz, const std::string& playerId, std::optional<QuizAnswerData>& answers)
{
    // A null list leaves earlier answers in place, while an empty list counts as answers given,
    // with none in it.
    if (const Json& list = member(quiz, "answers", playerId); !list.is_null())
        answers = mapped(elements(list), &Answer::answerFromData);
}

Json writeAnswers(const std::optional<QuizAnswerData>& answers)
{
    return answers ? toObjects(*answers) : Json();
}

}

Quiz::Quiz(const Json& object, const Ref<const Pvp>& match)
    : _match(match)
{
    update(object);
}

void Quiz::update(const Json& object)
{
    // Questions already read are not replaced, so a caller checks hasOtherQuestionsThan() first
    // and makes a new Quiz for another set.
    if (_questions.empty())
        _questions = readQuestions(object);
    readAnswers(object, userId(), _userAnswers);
    readAnswers(object, opponentId(), _opponentAnswers);

    if (flagAt(object, "categoryId"))
        _categoryId = textAt(object, "categoryId");
    updateDestinationId(textAt(object, "destinationId"));
    if (!member(object, "timestamp").is_null())
        _timestamp = numberAt(object, "timestamp");
    if (hasMember(object, "scores"))
        _scores = member(object, "scores");
}

bool Quiz::hasOtherQuestionsThan(const Json& object) const
{
    const auto questions = readQuestions(object);
    // Without questions on one side there is nothing to compare, so the quiz is not called
    // different. Order matters: the same questions in another order make another quiz.
    return !_questions.empty() && !questions.empty() && questions != _questions;
}

void Quiz::updateDestinationId(const std::string& destinationId)
{
    if (!destinationId.empty())
        _destinationId = destinationId;
}

Json Quiz::toObject() const
{
    Json object = {
        { "questions", mapped(_questions, &Question::toObject) },
        { "answers", Json::object() },
        { "destinationId", textOrNull(_destinationId) },
        { "categoryId", textOrNull(_categoryId) },
    };
    // A player who has not played gets null under their id, which readAnswers() skips when the
    // object is read again.
    object["answers"][userId()] = writeAnswers(_userAnswers);
    object["answers"][opponentId()] = writeAnswers(_opponentAnswers);
    if (!_scores.is_null())
        object["scores"] = _scores;
    return object;
}

std::string Quiz::opponentId() const
{
    // The match owns its quizzes, so a strong reference back would keep both alive forever. Once
    // the match is gone, the opponent's id is empty.
    const auto match = _match.lock();
    const auto opponent = match ? match->opponent() : nullptr;
    return opponent ? opponent->id() : "";
}

}

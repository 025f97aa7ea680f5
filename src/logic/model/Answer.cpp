/*
 * Converts answers to and from the form a match stores. A gap is written as null and null is read
 * back as a gap, so each answer keeps the position of its question.
 */
#include "logic/model/Answer.h"

#include "base/Lists.h"
#include "logic/Logger.h"

namespace ombrix {

Answer::Answer(int index, int time, std::string questionId)
    : _index(index)
    , _time(time)
    , _questionId(std::move(questionId))
{
    // Logs only: the negative time is still stored.
    if (time < 0)
        Logger::error("Answer.time cannot be < 0");
}

Answer Answer::answerFromData(const Json& object)
{
    if (!object.is_object())
        return {};
    return { intAt(object, "index"), intAt(object, "time"), textAt(object, "questionId") };
}

Json Answer::toObject() const
{
    if (_index == NO_INDEX)
        return nullptr;
    return { { "index", _index }, { "time", _time }, { "questionId", textOrNull(_questionId) } };
}

Json toObjects(const QuizAnswerData& answers)
{
    return mapped(answers, &Answer::toObject);
}

Answer answerAt(const std::optional<QuizAnswerData>& answers, std::size_t position)
{
    // With three answers, position 3 already gives a gap.
    return answers && position < answers->size() ? (*answers)[position] : Answer();
}

}

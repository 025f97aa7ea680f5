/*
 * Reads a question from Json, writes it back, and compares two questions.
 */
#include "logic/model/Question.h"

namespace ombrix {

// Every right answer index other than 0 becomes 1, so 7 is stored as 1.
Question::Question(const Json& object)
    : _id(textAt(object, "id"))
    , _imageUrl(textAt(object, "imageUrl"))
    , _text(textAt(object, "text"))
    , _possibleAnswers(toTexts(member(object, "possibleAnswers")))
    , _rightAnswerIndex(intAt(object, "rightAnswerIndex") == 0 ? 0 : 1)
    , _fact(textAt(object, "description"))
{
}

Json Question::toObject() const
{
    return {
        { "id", _id },
        { "imageUrl", _imageUrl },
        { "text", _text },
        { "possibleAnswers", _possibleAnswers },
        { "rightAnswerIndex", _rightAnswerIndex },
        { "fact", textOrNull(_fact) },
    };
}

bool Question::operator==(const Question& other) const
{
    // The text, labels and fact are left out, so the same photo worded in another language still
    // counts as equal. Quiz::hasOtherQuestionsThan() relies on this.
    return _id == other._id && _imageUrl == other._imageUrl && _rightAnswerIndex == other._rightAnswerIndex;
}

}

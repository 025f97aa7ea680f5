#pragma once

#include "base/Json.h"

namespace ombrix {

/// One photo of a quiz, with its two answers.
class Question {
public:
    explicit Question(const Json& object);

    /// The id of the photo in the catalogue.
    const std::string& id() const { return _id; }
    const std::string& imageUrl() const { return _imageUrl; }
    /// The text and the labels are in the language of the quiz's creator.
    const std::string& text() const { return _text; }
    const std::vector<std::string>& possibleAnswers() const { return _possibleAnswers; }
    /// 0 or 1.
    int rightAnswerIndex() const { return _rightAnswerIndex; }
    /// May be empty.
    const std::string& fact() const { return _fact; }

    Json toObject() const;

    /// Whether it shows the same picture and expects the same answer.
    bool operator==(const Question& other) const;

private:
    std::string _id;
    std::string _imageUrl;
    std::string _text;
    std::vector<std::string> _possibleAnswers;
    int _rightAnswerIndex;
    std::string _fact;
};

using Questions = std::vector<Question>;

}

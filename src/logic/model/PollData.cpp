/*
 * Reduces a poll record to its texts, its flag and at most two picture addresses, all read once in
 * the constructor.
 */
#include "logic/model/PollData.h"

#include <initializer_list>

namespace ombrix {

namespace {

std::string pictureOf(const Json& media)
{
    const auto type = textAt(media, "type");
    if (type == "json/image")
        return textAt(member(media, "data"), "url");
    if (type == "json/sharedSong")
        return textAt(member(media, "data"), "picture");
    return {};
}

}

PollData::PollData(const Json& record)
    : _question(textAt(member(record, "question"), "text"))
    , _firstAnswer(textAt(member(record, "answers", "A"), "text"))
    , _secondAnswer(textAt(member(record, "answers", "B"), "text"))
    , _isFlagged(flagAt(record, "isFlagged"))
{
    // A question that has media decides alone: the answers' pictures are then not looked at, so
    // hasTwoImages() is false.
    if (const Json& question = member(record, "question"); hasMember(question, "media")) {
        _imageUrls.push_back(pictureOf(member(question, "media")));
        return;
    }
    for (const auto* answer : { "A", "B" }) {
        // An answer without media adds no entry, so a picture on B alone becomes the first image.
        if (const Json& media = member(record, "answers", answer, "media"); isTruthy(media))
            _imageUrls.push_back(pictureOf(media));
    }
}

}

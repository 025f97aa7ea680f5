#pragma once

#include "base/Future.h"
#include "base/Geometry.h"
#include "logic/model/PhotoDefinition.h"

#include <optional>
#include <string>

namespace ombrix {

class BitmapData;
class Category;
class QuizViewData;
struct PhotoLoader;

/// One answered question, as its answer card shows it.
class ResultDataViewModel : public Owner {
public:
    /// The loader and the category may be null.
    ResultDataViewModel(
        Ref<const QuizViewData> data, Ref<PhotoLoader> loader, int position, const Ref<Category>& category);

    /// From 0.
    int currentPosition() const { return _position; }
    const std::string& questionText() const { return _questionText; }
    /// The label of the right answer.
    const std::string& questionAnswer() const { return _questionAnswer; }

    /// Empty for a photo that has not arrived.
    Size imageSize() const;
    /// The photo with at most so many pixels across, as a card shows it: at once where a card shows it already. It
    /// fails for a photo that has not arrived.
    Future<Ref<BitmapData>> cardImageBitmap(int pixels) const;
    /// The same with all of the photo's pixels, decoded anew, as it is shared.
    Ref<BitmapData> wholeImageBitmap() const;
    std::string imageUrl() const;

    // These are empty when the catalogue lacks the photo.

    std::string name() const { return _photo ? _photo->name : ""; }
    std::string description() const { return _photo ? _photo->desc : ""; }
    /// The photographer's name, and account on the photo-sharing site.
    const std::string& copyright() const { return _file.ownerName; }
    const std::string& copyrightId() const { return _file.ownerId; }
    /// The key under which the photo is liked.
    std::string imageId() const;

    bool shouldShowOpponentInformation() const;
    std::string userPictureUrl() const;
    std::string opponentPictureUrl() const;
    /// Seconds, in at most three characters: "2.3", "4", "12.".
    std::string userTime() const;
    std::string opponentTime() const;
    /// 0 for a wrong answer.
    int userScore() const;
    int opponentScore() const;

    /// Lets go of the quiz and the photo. What came from them is empty from then on.
    void dispose();

private:
    int entryOf(std::vector<int> QuizViewData::*list) const;

    Ref<const QuizViewData> _data;
    Ref<PhotoLoader> _loader;
    int _position;
    std::optional<PhotoDefinition> _photo;
    PhotoDefinition::File _file;
    std::string _questionText;
    std::string _questionAnswer;
};

}

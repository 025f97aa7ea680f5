/*
 * Joins a quiz's data, a photo's loader and the catalogue into what one answer card displays. The
 * constructor looks up the texts and the photo's entry once and keeps copies. Scores, times and
 * the picture are read through _data and _loader on each call, and turn to zero or empty once
 * dispose() has dropped those two.
 */
#include "ui/result/ResultDataViewModel.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/controller/QuizController.h"
#include "logic/model/Category.h"
#include "logic/model/QuizViewData.h"
#include "logic/presentation/UIUtils.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureLoader.h"

namespace ombrix {

namespace {

constexpr std::size_t TIME_CHARACTERS = 3;

// Gives a default value for an index outside the list, negative ones included, so lists shorter
// than the quiz do no harm.
template<class T>
T entryAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : T {};
}

std::string secondsText(int milliseconds)
{
    // Cuts without rounding: 2345 ms is "2.345" and becomes "2.3", 12345 ms becomes "12.".
    return numberToText(milliseconds / 1000.0).substr(0, TIME_CHARACTERS);
}

std::string pictureOf(const Ref<KivProfile>& profile)
{
    return profile ? UIUtils::convertToHighResPicture(profile->pictureURL()) : "";
}

}

// The data must not be null, since the lookup of _photo already reads it. That works because _data
// is declared, and so initialised, before _photo.
ResultDataViewModel::ResultDataViewModel(
    Ref<const QuizViewData> data, Ref<PhotoLoader> loader, int position, const Ref<Category>& category)
    : _data(std::move(data))
    , _loader(std::move(loader))
    , _position(position)
    , _photo(SelectionDBProxy::instance().getImageById(entryAt(_data->questionIds, position)))
{
    if (category) {
        // The position must lie within the questions here, as at() has no default to fall back on,
        // unlike entryAt().
        const auto& question = _data->questions().at(static_cast<std::size_t>(position));
        _questionText = category->title();
        _questionAnswer = entryAt(category->possibleAnswers(), question.rightAnswerIndex());
    }
    if (_photo) {
        // The credits must belong to the very file on display, so it is found by its address.
        // Failing that, the first file stands in, or an empty one if there is none.
        const auto shown = std::ranges::find(_photo->files, imageUrl(), &PhotoDefinition::File::src);
        _file = shown != _photo->files.end() ? *shown : entryAt(_photo->files, 0);
    }
}

Size ResultDataViewModel::imageSize() const
{
    return _loader ? _loader->size : Size();
}

Future<Ref<BitmapData>> ResultDataViewModel::cardImageBitmap(int pixels) const
{
    if (!_loader || _loader->file.empty())
        return Future<Ref<BitmapData>>::failed();
    // The loader holds the bitmap weakly, so it is reused only while something else keeps it
    // alive. A reused bitmap keeps the size it was decoded at, whatever pixels says.
    if (const auto shown = _loader->cardContent.lock())
        return Future<Ref<BitmapData>>::completed(shown);
    // Captures the loader rather than this, so decoding can finish after dispose().
    return decodePicture(_loader->file, pixels).onSuccess([loader = _loader](const Ref<BitmapData>& picture) {
        loader->cardContent = picture;
    });
}

Ref<BitmapData> ResultDataViewModel::wholeImageBitmap() const
{
    return _loader ? BitmapData::decode(_loader->file) : nullptr;
}

std::string ResultDataViewModel::imageUrl() const
{
    return _loader ? _loader->url : "";
}

std::string ResultDataViewModel::imageId() const
{
    if (!_photo || !_data)
        return {};
    // Takes the last part of the address up to its first dot: "photos/12_b.jpg" gives "12_b". With
    // destination "paris" and photo "77" the key is "paris-77-12_b". Likes are found by this key,
    // so its form must stay stable.
    const auto fileName = split(split(imageUrl(), "/").back(), ".").front();
    return join({ _data->destinationId(), _photo->id, fileName }, "-");
}

bool ResultDataViewModel::shouldShowOpponentInformation() const
{
    return _data && _data->hasOpponentPlayed;
}

std::string ResultDataViewModel::userPictureUrl() const
{
    return pictureOf(Kiv::me() ? Kiv::me()->profile() : nullptr);
}

std::string ResultDataViewModel::opponentPictureUrl() const
{
    return pictureOf(QuizController::instance().getOpponentProfile());
}

std::string ResultDataViewModel::userTime() const
{
    return secondsText(entryOf(&QuizViewData::userTimePerQuestion));
}

std::string ResultDataViewModel::opponentTime() const
{
    return secondsText(entryOf(&QuizViewData::opponentTimePerQuestion));
}

int ResultDataViewModel::userScore() const
{
    return entryOf(&QuizViewData::userScorePerQuestion);
}

int ResultDataViewModel::opponentScore() const
{
    return entryOf(&QuizViewData::opponentScorePerQuestion);
}

void ResultDataViewModel::dispose()
{
    _data = nullptr;
    _loader = nullptr;
}

int ResultDataViewModel::entryOf(std::vector<int> QuizViewData::*list) const
{
    return _data ? entryAt((*_data).*list, _position) : 0;
}

}

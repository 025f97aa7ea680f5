/*
 * Fetches the photos of a quiz in question order, starting another as one arrives, and keeps
 * decoded pictures only for a window that begins at _shownFrom. An arrival stores the file, and
 * the picture if the window covers it, before it is counted. Once all the files are in and the
 * window is decoded, the success signal goes out; showFrom() moves the window and can make it go
 * out again. A photo that fails twice raises the error signal instead.
 */
#include "logic/controller/QuizPreloaderController.h"

#include "base/Lists.h"
#include "logic/Logger.h"
#include "platform/Clock.h"
#include "platform/display/PictureLoader.h"

#include <fmt/format.h>

namespace ombrix {

QuizPreloaderController::QuizPreloaderController(Questions questions, std::string type, std::size_t decodedAhead)
    : _questions(std::move(questions))
    , _type(std::move(type))
    , _decodedAhead(decodedAhead)
{
}

void QuizPreloaderController::init()
{
    _startTime = Clock::instance().elapsed();
    Logger::info("start loading images", _type);
    // Rounds up: 10 questions start 5 photos, 7 start 4. With no questions none starts, and
    // isLoaded() holds from the beginning.
    while (_loaders.size() * 2 < _questions.size())
        loadNextPhoto();
}

Ref<PhotoLoader> QuizPreloaderController::getCurrentLoader(std::size_t questionIndex) const
{
    return questionIndex < _loaders.size() ? _loaders[questionIndex] : nullptr;
}

void QuizPreloaderController::showFrom(std::size_t questionIndex)
{
    // Must be set before the loop, as isKeptWhole() reads it. With 3 and a window of 2, photos 3
    // and 4 stay whole and the rest lose their pictures but not their files.
    _shownFrom = questionIndex;
    for (std::size_t index = 0; index < _loaders.size(); ++index) {
        if (isKeptWhole(index))
            decodeIfLacking(index);
        else
            _loaders[index]->content = nullptr;
    }
}

void QuizPreloaderController::decodeIfLacking(std::size_t index)
{
    // A photo whose file is still on its way is left to its arrival handler, which sees to the
    // picture then.
    const auto& loader = _loaders[index];
    if (loader->content || loader->file.empty() || includes(_decoding, index))
        return;
    // A quiz shown again from a photo that it no longer keeps is loaded again once it has it. The next photo is
    // decoded while the one before shows, and takes nothing from a quiz that is loaded.
    if (index == _shownFrom)
        _isLoadTold = false;
    _decoding.push_back(index);
    decodePicture(loader->file).onResult(this, [this, loader, index](const Either<Ref<BitmapData>>& photo) {
        // Cleared on failure too, so that a later showFrom() can try again. The window may have
        // moved during the decoding, and a picture that lies outside it by now is dropped.
        std::erase(_decoding, index);
        if (photo.isRight() && isKeptWhole(index))
            keepWhole(loader, photo.getRight());
        tellIfLoaded();
    });
}

void QuizPreloaderController::readyEach(std::function<void(BitmapData& photo)> ready)
{
    _ready = std::move(ready);
    for (const auto& loader : _loaders) {
        if (loader->content)
            _ready(*loader->content);
    }
}

void QuizPreloaderController::keepWhole(const Ref<PhotoLoader>& loader, Ref<BitmapData> photo)
{
    loader->content = std::move(photo);
    if (_ready)
        _ready(*loader->content);
}

void QuizPreloaderController::loadNextPhoto()
{
    // Taken before the push, so that a loader has the same index as its question.
    const auto index = _loaders.size();
    const auto loader = std::make_shared<PhotoLoader>();
    loader->url = _questions[index].imageUrl();
    _loaders.push_back(loader);

    // The photos decoded as they arrive are only those that the quiz shows first.
    const bool isWhole = isKeptWhole(index);
    // An arrived file passes through; a failure is replaced by a second load, whose own failure
    // reaches onPhotoFailed().
    const auto retryOnFailure = [this, loader, isWhole](const Either<PictureFile>& result) {
        if (result.isRight())
            return Future<PictureFile>::completedEither(result);
        Logger::warn(fmt::format("image load error {} , retrying", _type), result.getLeft().code());
        return loadPictureFile(loader->url, isWhole);
    };
    loadPictureFile(loader->url, isWhole)
        .chainResult(this, retryOnFailure)
        .onSuccess(this,
            [this, loader, index](const PictureFile& arrived) {
                loader->file = arrived.bytes;
                loader->size = arrived.size;
                if (!isKeptWhole(index))
                    return;
                if (arrived.picture)
                    keepWhole(loader, arrived.picture);
                else
                    decodeIfLacking(index);
            })
        .onSuccess(this, &QuizPreloaderController::onPhotoLoaded)
        .onError(this, &QuizPreloaderController::onPhotoFailed);
}

bool QuizPreloaderController::isLoaded() const
{
    if (_loadedCount < _questions.size())
        return false;
    // With a window of 0 the loop checks nothing, and the files alone decide.
    for (std::size_t index = _shownFrom; index < _loaders.size() && isKeptWhole(index); ++index) {
        if (!_loaders[index]->content)
            return false;
    }
    return true;
}

void QuizPreloaderController::tellIfLoaded()
{
    if (isLoaded() && !std::exchange(_isLoadTold, true))
        _loaded.dispatch();
}

void QuizPreloaderController::onPhotoLoaded()
{
    // The count goes up inside this log call, and the tests below depend on it.
    Logger::info("image loaded for quiz " + _type, std::to_string(++_loadedCount));
    if (_loadedCount == _questions.size()) {
        _loadTime = Clock::instance().elapsed() - _startTime;
        Logger::info("image load completed for quiz " + _type, fmt::format("{}s", getLoadTime()));
        tellIfLoaded();
    } else if (_loaders.size() < _questions.size()) {
        loadNextPhoto();
    }
}

void QuizPreloaderController::onPhotoFailed(const Error& error)
{
    Logger::error("image load error " + _type, error.code());
    if (!std::exchange(_hasFailed, true))
        _failed.dispatch();
}

}

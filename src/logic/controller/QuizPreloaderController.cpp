#include "logic/controller/QuizPreloaderController.h"

#include "logic/Logger.h"
#include "platform/Clock.h"
#include "platform/display/PictureLoader.h"

#include <fmt/format.h>

namespace ombrix {

QuizPreloaderController::QuizPreloaderController(Questions questions, std::string type)
    : _questions(std::move(questions))
    , _type(std::move(type))
{
}

void QuizPreloaderController::init()
{
    _startTime = Clock::instance().elapsed();
    Logger::info("start loading images", _type);
    while (_loaders.size() * 2 < _questions.size())
        loadNextPhoto();
}

Ref<PhotoLoader> QuizPreloaderController::getCurrentLoader(std::size_t questionIndex) const
{
    return questionIndex < _loaders.size() ? _loaders[questionIndex] : nullptr;
}

void QuizPreloaderController::loadNextPhoto()
{
    const auto loader = std::make_shared<PhotoLoader>();
    loader->url = _questions[_loaders.size()].imageUrl();
    _loaders.push_back(loader);

    const auto retryOnFailure = [this, loader](const Either<Ref<BitmapData>>& result) {
        if (result.isRight())
            return Future<Ref<BitmapData>>::completedEither(result);
        Logger::warn(fmt::format("image load error {} , retrying", _type), result.getLeft().code());
        return loadPicture(loader->url);
    };
    loadPicture(loader->url)
        .chainResult(this, retryOnFailure)
        .onSuccess([loader](const Ref<BitmapData>& picture) { loader->content = picture; })
        .onSuccess(this, &QuizPreloaderController::onPhotoLoaded)
        .onError(this, &QuizPreloaderController::onPhotoFailed);
}

void QuizPreloaderController::onPhotoLoaded()
{
    Logger::info("image loaded for quiz " + _type, std::to_string(++_loadedCount));
    if (isLoaded()) {
        _loadTime = Clock::instance().elapsed() - _startTime;
        Logger::info("image load completed for quiz " + _type, fmt::format("{}s", getLoadTime()));
        _loaded.dispatch();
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

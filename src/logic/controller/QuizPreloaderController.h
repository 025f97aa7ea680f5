#pragma once

#include "base/Error.h"
#include "base/Signal.h"
#include "logic/model/Question.h"

namespace ombrix {

class BitmapData;

/// The photo of one question.
struct PhotoLoader {
    std::string url;
    /// Null until it has arrived.
    Ref<BitmapData> content;
};

using PhotoLoaders = std::vector<Ref<PhotoLoader>>;

/// Loads the photos of a quiz from the moment it is made: half of them at once, and each with one retry.
class QuizPreloaderController : public Owner {
public:
    /// The type only shows in the log.
    explicit QuizPreloaderController(Questions questions, std::string type = "current");

    const Questions& questions() const { return _questions; }

    /// Replaces the listener for the arrival of the last photo. It runs at once if that has happened.
    QuizPreloaderController& onSuccess(auto* owner, auto listener)
    {
        return listen(_loaded, isLoaded(), owner, std::move(listener));
    }

    /// The same for the first photo that fails twice. No success follows.
    QuizPreloaderController& onError(auto* owner, auto listener)
    {
        return listen(_failed, _hasFailed, owner, std::move(listener));
    }

    bool hasFailed() const { return _hasFailed; }
    /// In whole seconds, once all the photos are in.
    int getLoadTime() const { return static_cast<int>(_loadTime / 1000); }

    /// Those that have been started, in the order of the questions.
    const PhotoLoaders& getLoaders() const { return _loaders; }
    /// Null before that photo has been started.
    Ref<PhotoLoader> getCurrentLoader(std::size_t questionIndex) const;

private:
    QuizPreloaderController& listen(Signal<>& signal, bool hasHappened, auto* owner, auto listener)
    {
        signal.removeAll();
        signal.add(owner, std::move(listener));
        if (hasHappened)
            signal.dispatch();
        return *this;
    }

    void init() override;
    bool isLoaded() const { return _loadedCount == _questions.size(); }
    void loadNextPhoto();
    void onPhotoLoaded();
    void onPhotoFailed(const Error& error);

    Questions _questions;
    std::string _type;
    PhotoLoaders _loaders;
    std::size_t _loadedCount = 0;
    bool _hasFailed = false;
    double _startTime = 0;
    double _loadTime = 0;
    Signal<> _loaded;
    Signal<> _failed;
};

}

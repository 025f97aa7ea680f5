#pragma once

#include "base/Error.h"
#include "base/Geometry.h"
#include "base/Signal.h"
#include "logic/model/Question.h"

#include <functional>

namespace ombrix {

class BitmapData;

/// The photo of one question.
struct PhotoLoader {
    std::string url;
    /// The file as it arrived; empty until then.
    std::string file;
    /// Empty until it has arrived.
    Size size;
    /// The photo while it is one of the next to show; null before it has arrived, and once it lies behind.
    Ref<BitmapData> content;
    /// A copy of it with the pixels that a card of the result shows, while one shows it.
    WeakRef<BitmapData> cardContent;
};

using PhotoLoaders = std::vector<Ref<PhotoLoader>>;

/// Loads the photos of a quiz from the moment it is made: half of them at once, and each with one retry. A photo is
/// kept whole only while it is one of the next few to show: the others keep their files and what a card shows.
class QuizPreloaderController : public Owner {
public:
    /// The photo shown and the next, which is decoded while the verdict on the one before plays.
    static constexpr std::size_t DECODED_AHEAD = 2;

    /// The type only shows in the log. A quiz that is only reviewed keeps none whole.
    explicit QuizPreloaderController(
        Questions questions, std::string type = "current", std::size_t decodedAhead = DECODED_AHEAD);

    const Questions& questions() const { return _questions; }

    /// Replaces the listener for the arrival of the last photo, once those to show next are decoded. It runs at once if
    /// that has happened.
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

    /// Keeps whole the photos from that question on, as many as it keeps at a time, decoding those that lack it, and
    /// lets go of those before it.
    void showFrom(std::size_t questionIndex);

    /// Has each photo readied so as it is kept whole, those that are already at once, for an effect that would
    /// otherwise cost the frame that shows it.
    void readyEach(std::function<void(BitmapData& photo)> ready);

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
    bool isLoaded() const;
    void tellIfLoaded();
    void loadNextPhoto();
    void onPhotoLoaded();
    void onPhotoFailed(const Error& error);
    bool isKeptWhole(std::size_t index) const { return index >= _shownFrom && index < _shownFrom + _decodedAhead; }
    void keepWhole(const Ref<PhotoLoader>& loader, Ref<BitmapData> photo);
    void decodeIfLacking(std::size_t index);

    Questions _questions;
    std::string _type;
    std::size_t _decodedAhead;
    std::size_t _shownFrom = 0;
    std::function<void(BitmapData& photo)> _ready;
    std::vector<std::size_t> _decoding;
    bool _isLoadTold = false;
    PhotoLoaders _loaders;
    std::size_t _loadedCount = 0;
    bool _hasFailed = false;
    double _startTime = 0;
    double _loadTime = 0;
    Signal<> _loaded;
    Signal<> _failed;
};

}

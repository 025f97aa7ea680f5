#include "ui/quiz/QuizPhoto.h"

#include "platform/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

constexpr double USUAL_TICK = 100;
constexpr int USUAL_TICK_COUNT = 40;

/// As shares of the screen's width. A photo that cannot pan answers sooner.
constexpr double WIDE_THRESHOLD = 1.0 / 4;
constexpr double NARROW_THRESHOLD = 1.0 / 8;
constexpr double MAX_TILT = 30;

}

QuizPhoto::QuizPhoto(Rect area)
    : _area(area)
    , _effectTimer(USUAL_TICK)
{
    setName("photo");
    _effectTimer.tick.add(this, &QuizPhoto::tickEffect);
}

void QuizPhoto::show(const Ref<BitmapData>& picture)
{
    removeChildren();
    setVisible(true);
    centre();

    const double fillsHeight = _area.height / picture->height();
    const double fillsWidth = _area.width / picture->width();
    _isWiderThanArea = fillsHeight > fillsWidth;

    const auto photo = add<Bitmap>(picture);
    photo->setScale(std::max(fillsHeight, fillsWidth));
    photo->setPosition(-photo->width() / 2, -photo->height() / 2);
    startEffect();
}

void QuizPhoto::startEffect()
{
    std::vector<IImageEffect*> choices { &_mosaic, &_blur, &_fadeIn };
    if (_isWiderThanArea)
        choices.insert(choices.begin(), &_slide);
    _effect = choices[Random::instance().below(choices.size())];
    _effect->start(*this);

    _effectTimer.reset();
    _effectTimer.setDelay(_effect->hasCustomTimer() ? _effect->timerDelay() : USUAL_TICK);
    _effectTimer.start();
    prepareEffectTick();
}

void QuizPhoto::tickEffect()
{
    _effect->tick(*this);
    if (_effectTimer.currentCount() == (_effect->hasCustomTimer() ? _effect->timerTickCount() : USUAL_TICK_COUNT)) {
        stopEffect();
        return;
    }
    prepareEffectTick();
}

void QuizPhoto::prepareEffectTick()
{
    callLater(this, _effectTimer.delay() / 2, [this] {
        if (_effectTimer.isRunning())
            _effect->prepareTick();
    });
}

void QuizPhoto::stopEffect()
{
    if (!_effectTimer.isRunning())
        return;
    _effectTimer.stop();
    _effect->stop(*this);
}

double QuizPhoto::swipeThreshold() const
{
    return _area.width * (_isWiderThanArea ? WIDE_THRESHOLD : NARROW_THRESHOLD);
}

void QuizPhoto::grab()
{
    _effect->pause();
    // While the finger holds it, the photo only moves and turns as a whole. Turned from one picture of it at the
    // window's resolution, whose clear rim softens its edges, it needs no smoothing of its outline, which costs about
    // as much again as the photo itself. The picture is made at once, rather than after the photo is drawn as it is
    // once more, since it only moves from now on.
    setCacheAsTurningBitmap(true);
    prepareBitmap();
}

void QuizPhoto::dragBy(double distance)
{
    const double side = distance < 0 ? -1 : 1;
    const double panned = std::min(1.0, std::abs(distance) / (swipeThreshold() / 2));
    const double beyond = std::max(0.0, std::abs(distance) - swipeThreshold());

    // The width read here still holds the previous move's tilt, not this one's.
    const double hiddenOnEachSide = (width() - _area.width) / 2;
    setRotation(-side * MAX_TILT * std::min(1.0, beyond / _area.width));
    setX(_area.center().x + side * (panned * hiddenOnEachSide + beyond));
}

void QuizPhoto::release()
{
    setCacheAsTurningBitmap(false);
    centre();
    _effect->resume();
}

void QuizPhoto::centre()
{
    setPosition(_area.center());
    setRotation(0);
}

}

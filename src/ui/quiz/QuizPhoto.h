#pragma once

#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "ui/quiz/ImageEffects.h"

namespace ombrix {

/// The photo in question, around this object's origin. It comes into view through an effect chosen by chance, and
/// follows a sideways drag: first it pans to its edge, then it holds, and past the threshold it tilts and slides off.
class QuizPhoto : public Sprite {
public:
    /// The area of the screen that each photo covers.
    explicit QuizPhoto(Rect area);

    void show(const Ref<BitmapData>& picture);
    /// Shows the photo plainly, unless the effect is over already.
    void stopEffect();

    /// How far a finger must move to give an answer.
    double swipeThreshold() const;
    void grab();
    /// `distance` is from where the finger went down, and positive to the right.
    void dragBy(double distance);
    /// Returns to the middle, where the effect goes on.
    void release();

private:
    void startEffect();
    void tickEffect();
    /// Halfway to the next tick, in a frame that has little else to do.
    void prepareEffectTick();
    void centre();

    Rect _area;
    bool _isWiderThanArea = false;

    SlideEffect _slide;
    MosaicEffect _mosaic;
    BlurEffect _blur;
    FadeInEffect _fadeIn;
    IImageEffect* _effect = &_fadeIn;
    /// Runs until the effect is stopped.
    Timer _effectTimer;
};

}

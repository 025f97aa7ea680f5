#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class CountdownPresenter;
class MovieClip;

/// The two players face to face above the question. It holds until the photos are in, counts from three, and opens the
/// quiz.
class CountdownScreen : public BaseScreen {
public:
    CountdownScreen();

    /// Has the clouds pictured ahead, which would cost the screen's first frame more than anything else on it, for as
    /// long as the asker lives.
    static void preparePictures(const Owner& asker);

private:
    void draw() override;
    void removedFromStage() override;

    void drawPlayers();
    void drawSubject();
    void startCountdown();

    Ref<CountdownPresenter> _presenter;
    Ref<MovieClip> _view;
    /// The device paints too few frames a second for the full animation.
    bool _isSlow;
};

}

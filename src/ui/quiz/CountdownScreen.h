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

#pragma once

#include "base/Future.h"
#include "ui/tutorial/TutorialOverlay.h"

namespace ombrix {

/// Over the first photo: how to answer by a swipe.
class SwipeTutorialOverlay : public TutorialOverlay {
public:
    SwipeTutorialOverlay();

private:
    void drawCaptain() override;
    void playSound() const override;
    void goToNextStep() override;
};

/// Over the second photo: how to answer by the buttons.
class TapTutorialOverlay : public TutorialOverlay {
public:
    explicit TapTutorialOverlay(bool wasAnswerWrong);

private:
    void drawCaptain() override;
    void playSound() const override;
    void goToNextStep() override;
    void fadeOutBackground() override;

    bool _wasAnswerWrong;
};

/// Over the third photo: the captain leaves the rest to the player.
class EndTutorialOverlay : public TutorialOverlay {
public:
    explicit EndTutorialOverlay(bool wasAnswerWrong);

    /// Completes at the tap that sends the captain off, and never after a skip.
    Future<Unit> play() const { return _dismissed; }

private:
    void drawCaptain() override;
    void playSound() const override;
    void goToNextStep() override;

    bool _wasAnswerWrong;
    TriggerFuture<Unit> _dismissed;
};

}

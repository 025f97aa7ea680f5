#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class MovieClip;

/// One step of the tutorial: a veil, a skip button and the captain with something to say. Add it above a screen's
/// content, at the screen's origin. It takes exactly one tap, which skips the tutorial or moves the captain on; then
/// the veil fades and touches reach the screen again.
class TutorialOverlay : public Sprite {
public:
    /// Once the pointing hand is out, stills it and hides the whole overlay.
    void stopAnimation();

protected:
    /// Where the captain first asks for the tap.
    static constexpr int PROMPT_FRAME = 65;

    /// The captain's clip.
    explicit TutorialOverlay(std::string_view guideSymbol);

    /// Runs when the overlay first reaches the stage.
    virtual void draw();
    /// Gives the guide its texts and its frame scripts.
    virtual void drawCaptain() = 0;
    virtual void playSound() const;
    /// The tap, unless it has skipped the tutorial.
    virtual void goToNextStep() { }
    /// One frame of the veil's fade.
    virtual void fadeOutBackground();

    void exitTutorial();
    /// Hears no tap any more, even one not yet taken.
    void stopListening();
    /// The event is left out when the tutorial is replayed.
    static void trackAction(const std::string& event);

    void say(std::string_view field, std::string_view textId) const;
    void askForTapAt(int frame);
    /// For a guide with one thing to say: he asks for the tap, and then stands still.
    void waitForTap();
    /// Puts the pointing hand that many pixels below the top of the screen.
    void placeHand(double screenY) const;

    const Ref<MovieClip> _guide;

private:
    void init() override;
    void drawSkipButton();
    void positionCaptain();
    void listenForTap();
    void onTap(const TouchEvent& touch);
    void release();

    Ref<Shape> _veil;
    Ref<MovieClip> _skipButton;
};

}

#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// A page between two turns, which opens, waits for the player, closes and leads on. Its symbol is drawn on a sheet of
/// DESIGN_HEIGHT that the screen centres, and holds `button` and `closeButton`, which the page keeps on screen.
class InterstitialPage : public MovieClip {
public:
    static constexpr double DESIGN_HEIGHT = 950;

protected:
    /// The frames of `button.buttonAnimation`.
    enum class ButtonLook { Plain = 1, Facebook, Twitter, Offer };

    /// The symbol's closing animation runs from `closingFrame` to its end.
    explicit InterstitialPage(std::string_view symbol, int closingFrame = 104);
    void init() override;

    // The two steps of the opening, at frames 21 and 28.

    virtual void drawPicture() = 0;
    virtual void drawTexts() = 0;

    /// Puts the button at the bottom of the screen, where a tap on it calls actionClicked().
    void showButton(std::string_view labelId, ButtonLook look);

    /// Follows the click sound. Closes the page, unless it is overridden.
    virtual void actionClicked() { close(); }

    /// Starts the closing animation, during which the page takes no touches.
    void close();

    /// Leads on at once.
    void showNextScreen();

private:
    void awaitPlayer();

    /// The screen's top edge, in the page's coordinates.
    double screenTop() const { return -y() / scaleY(); }

    int _closingFrame;
    bool _hasEnded = false;
};

}

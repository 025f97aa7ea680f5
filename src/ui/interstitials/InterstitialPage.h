#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// A page between two turns, which opens, waits for the player, closes and leads on, once. Its symbol is drawn on a
/// sheet of DESIGN_HEIGHT that the screen centres, unless the page stands at the top of the screen, and holds
/// `closeButton`, which the page keeps on screen, and usually `button`.
class InterstitialPage : public MovieClip {
public:
    static constexpr double DESIGN_HEIGHT = 950;

    /// The frames of the two steps of the opening, and the one from which the closing animation runs to the end.
    struct Timeline {
        int pictureFrame = 21;
        int textsFrame = 28;
        int closingFrame = 104;
    };

    virtual bool isCentred() const { return true; }

protected:
    /// The frames of `button.buttonAnimation`.
    enum class ButtonLook { Plain = 1, Facebook, Twitter, Offer };

    explicit InterstitialPage(std::string_view symbol);
    InterstitialPage(std::string_view symbol, Timeline timeline);
    void init() override;

    virtual void drawPicture() = 0;
    virtual void drawTexts() = 0;

    /// Puts the button at the bottom of the screen, where a tap on it calls actionClicked().
    void showButton(std::string_view labelId, ButtonLook look);

    /// Follows the click sound. Closes the page, unless it is overridden.
    virtual void actionClicked() { close(); }

    /// Starts the closing animation, during which the page takes no touches.
    void close();

    /// Leads on at once, unless the page has already done so.
    void showNextScreen();

    /// Sends the controls off as the page closes: `button` and `closeButton`, unless it is overridden.
    virtual void playLeaving();
    /// Runs as the page leads on.
    virtual void ended() { }

private:
    void awaitPlayer();

    /// The screen's top edge, in the page's coordinates.
    double screenTop() const { return -y() / scaleY(); }

    Timeline _timeline;
    bool _hasEnded = false;
};

}

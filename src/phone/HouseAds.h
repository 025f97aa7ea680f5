#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextFormat.h"

namespace ombrix {

/// The phone's own advertisements, for the native layer: what the ad network shows when it has nothing better. Both
/// tell of the edition without ads.

/// A strip along the bottom of the screen, which takes the touches that land on it.
class HouseBanner final : public Sprite {
public:
    static constexpr auto NAME = "banner";

    /// In pixels of the stage: the whole width, and the height that the game keeps free for it.
    static Size creativeSize();
    /// Those of its texts.
    static std::vector<TextFormat> textFormats();

private:
    void init() override;
};

/// A page over the whole screen, until its "close" control or Back closes it.
class HouseInterstitial final : public Sprite {
public:
    static constexpr auto NAME = "ad";

    Signal<> closed;

private:
    void init() override;
    void onKey(KeyEvent& event);
    void close();
};

}

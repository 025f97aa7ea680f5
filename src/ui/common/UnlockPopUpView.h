#pragma once

#include "base/Future.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

class CategoryViewModel;

/// Celebrates the category that the ShopController has just unlocked.
class UnlockPopUpView : public MovieClip {
public:
    /// Waits for "Play Now" or "Dismiss". With any other type the animation plays through, and lets taps pass.
    static constexpr auto PLAY_AFTER_UNLOCK_TYPE = "canPlayItAfter";

    explicit UnlockPopUpView(std::string_view unlockType);

    /// Completes at the end of the animation, or fails there with UNLOCK_POPUP_CANCELLED after a tap on "Dismiss".
    Future<Unit> playAnimation();

private:
    void place();
    void showCategory();
    void showButtons();
    void wireButton(const std::string& name, const std::string& label, std::string_view textId, bool dismisses);
    void fadeVeilIn();
    void fadeVeilOut();
    void finish();

    bool _canPlayAfter;
    double _roomBottom = 0; ///< in stage pixels: the banner's top, or the screen's foot
    bool _isDismissed = false;
    Ref<CategoryViewModel> _category;
    Ref<Shape> _veil;
    TriggerFuture<Unit> _future;
};

}

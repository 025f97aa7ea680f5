#pragma once

#include "base/Future.h"
#include "logic/ScreenList.h"
#include "logic/presentation/PopUpData.h"

/// One screen of a list, as a call of an interface: see OMBRIX_SCREENS.
#define OMBRIX_DECLARE_SCREEN(Class, call, reach, ...)                                                                 \
    virtual void call(__VA_OPT__(__VA_ARGS__::Parameter argument = {})) = 0;

namespace ombrix {

/// The one way to change what the player sees. There is no stack: each screen is built anew, takes the place of the
/// current one at once, and lifts the loading veil.
class IScreenManager {
public:
    virtual ~IScreenManager() = default;

    /// The calls of the screens of OMBRIX_SCREENS. An argument left out is false or empty.
    OMBRIX_SCREENS(OMBRIX_DECLARE_SCREEN)

    /// Saves the current screen for the way back, unless the referrer is "home", that screen is an opponent's profile,
    /// or one is saved already.
    virtual void showChat(const std::string& referrer) = 0;
    /// Shows the saved screen as it was left. Without one nothing happens.
    virtual void backToPreviousScreen() = 0;

    /// Plays the intro animation, if no screen has replaced it yet.
    virtual void showPreloader() = 0;
    /// A veil that takes every touch, until it is removed or a screen or a pop-up is shown.
    virtual void showLoadingScreen() = 0;
    virtual void removeLoadingScreen() = 0;
    virtual void showSouvenirPing() = 0;

    // Pop-ups stack. Each succeeds when the player confirms, and fails with nothing when it is dismissed.

    virtual Future<Unit> showPopUp(const std::string& infoId, Ref<CustomTextData> data = nullptr) = 0;
    /// The device's own alert where it has one, and otherwise showPopUp().
    virtual Future<Unit> showNativePopUp(const std::string& infoId) = 0;
    /// The single button of most errors dismisses.
    virtual Future<Unit> showErrorPopUp(const std::string& errorId) = 0;
    /// Gives back `data`, with the player's choices in it.
    virtual Future<Ref<SharedImageData>> showSharePopUp(const std::string& infoId, Ref<SharedImageData> shareData) = 0;
    /// Offers to go on in the companion messaging app.
    virtual Future<Unit> showParlendoPopUp(const std::string& infoId) = 0;
    /// A confirmation with a check box.
    virtual Future<Ref<CheckBoxPopUpData>> showCheckCubranaUp(const std::string& infoId) = 0;

    /// The unlock type that ends on a play button and a dismiss button. The empty one plays straight through.
    static constexpr auto UNLOCK_CAN_PLAY_IT_AFTER = "canPlayItAfter";
    /// Completes when the animation ends, or fails with PopUpErrorConstants::UNLOCK_POPUP_CANCELLED.
    virtual Future<Unit> showCategoryUnlockPopUp(const std::string& unlockType) = 0;
};

}

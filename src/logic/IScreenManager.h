#pragma once

#include "base/Future.h"
#include "logic/presentation/PopUpData.h"

namespace ombrix {

/// The one way to change what the player sees. There is no stack: each screen is built anew, takes the place of the
/// current one at once, and lifts the loading veil.
class IScreenManager {
public:
    virtual ~IScreenManager() = default;

    virtual void showLoginScreen() = 0;
    /// The home list.
    virtual void showPvpListScreen() = 0;
    virtual void showTypeSelectionScreen() = 0;
    virtual void showFacebookUserSelection() = 0;
    virtual void showUserSelectionScreen() = 0;
    virtual void showDestinationScreen() = 0;
    virtual void showCategorySelectionScreen() = 0;
    virtual void showCountdownScreen() = 0;
    virtual void showQuizScreen() = 0;
    virtual void showResultScreen() = 0;
    virtual void showPreviousResultScreen() = 0;
    virtual void showSettingsScreen() = 0;
    virtual void showProfileScreen() = 0;
    virtual void showOpponentProfileScreen() = 0;
    virtual void showRateAppScreen(bool fromSettings = false) = 0;
    virtual void showShopScreen(const std::string& referrer) = 0;
    virtual void showCategoryShopScreen(const std::string& referrer) = 0;
    virtual void showWeeklyResultScreen() = 0;
    virtual void showSouvenirsScreen() = 0;
    virtual void showOpponentSouvenirsScreen() = 0;
    virtual void showLikedImagesScreen() = 0;
    virtual void showInterstitialScreen(const std::string& interstitialId) = 0;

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

#pragma once

#include "logic/IScreenManager.h"

namespace ombrix {

class IntroAnimation;
class LoadingScreen;
class PopUpView;
class Sprite;
class Stage;

/// Owns what is on the stage. From the bottom up: the screen, the pop-ups, the loading veil, the souvenir ping, and
/// until the first screen the intro animation.
class ScreenManager final : public Owner, public IScreenManager {
public:
    /// The name of the intro animation among the stage's children.
    static constexpr auto INTRO_NAME = "intro";

    explicit ScreenManager(Stage& stage);

    void showLoginScreen() override;
    void showPvpListScreen() override;
    void showTypeSelectionScreen() override;
    void showFacebookUserSelection() override;
    void showUserSelectionScreen() override;
    void showDestinationScreen() override;
    void showCategorySelectionScreen() override;
    void showCountdownScreen() override;
    void showQuizScreen() override;
    void showResultScreen() override;
    void showPreviousResultScreen() override;
    void showInterstitialScreen(const std::string& interstitialId) override;
    void showProfileScreen() override;
    void showOpponentProfileScreen() override;
    void showLikedImagesScreen() override;
    void showSouvenirsScreen() override;
    void showOpponentSouvenirsScreen() override;
    void showWeeklyResultScreen() override;
    void showSettingsScreen() override;
    void showRateAppScreen(bool fromSettings) override;
    void showShopScreen(const std::string& referrer) override;
    void showCategoryShopScreen(const std::string& referrer) override;

    void showChat(const std::string& referrer) override;
    void backToPreviousScreen() override;

    void showPreloader() override;
    void showLoadingScreen() override;
    void removeLoadingScreen() override;
    void showSouvenirPing() override;

    Future<Unit> showPopUp(const std::string& infoId, Ref<CustomTextData> data = nullptr) override;
    Future<Unit> showNativePopUp(const std::string& infoId) override;
    Future<Unit> showErrorPopUp(const std::string& errorId) override;
    Future<Ref<SharedImageData>> showSharePopUp(const std::string& infoId, Ref<SharedImageData> shareData) override;
    Future<Unit> showParlendoPopUp(const std::string& infoId) override;
    Future<Ref<CheckBoxPopUpData>> showCheckCubranaUp(const std::string& infoId) override;
    Future<Unit> showCategoryUnlockPopUp(const std::string& unlockType) override;

private:
    /// While the intro is in mid-flight the switch waits for it, and a later one takes its place.
    void showScreen(const Ref<Sprite>& screen);
    void dropIntro();
    void saveCurrentScreen();

    Ref<PopUpView> addPopUp(const char* type, const std::string& id, Ref<IPopUpData> data = nullptr);

    Ref<Sprite> _screenLayer;
    Ref<Sprite> _popUpLayer;
    Ref<LoadingScreen> _loadingLayer;
    Ref<Sprite> _souvenirLayer;
    Ref<IntroAnimation> _intro;
    Ref<Sprite> _previousScreen;
};

}

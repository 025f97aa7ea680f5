#pragma once

#include "logic/IScreenManager.h"

#include <concepts>

/// One screen of a list, as a call of a ScreenManager: see OMBRIX_SCREENS.
#define OMBRIX_SHOW_SCREEN(Class, call, reach, ...)                                                                    \
    void call(__VA_OPT__(__VA_ARGS__::Parameter argument)) override                                                    \
    {                                                                                                                  \
        showNew<Class __VA_OPT__(, __VA_ARGS__)>(__VA_OPT__(argument));                                                \
    }

namespace ombrix {

class IntroAnimation;
class LoadingScreen;
class PopUpView;
class Sprite;
class Stage;

/// Owns what is on the stage. From the bottom up: the screen, the pop-ups, the loading veil, the souvenir ping, and
/// until the first screen the intro animation. The screens' own calls come from their list, in GameScreens.
class ScreenManager : public Owner, public IScreenManager {
public:
    /// The name of the intro animation among the stage's children.
    static constexpr auto INTRO_NAME = "intro";

    explicit ScreenManager(Stage& stage);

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

protected:
    template<class Screen>
    void showNew()
    {
        showScreen(make<Screen>());
    }

    /// The screen is given the argument if its constructor takes it.
    template<class Screen, class Argument>
    void showNew(typename Argument::Parameter argument)
    {
        if constexpr (std::constructible_from<Screen, typename Argument::Parameter>)
            showScreen(make<Screen>(argument));
        else
            showScreen(make<Screen>());
    }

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

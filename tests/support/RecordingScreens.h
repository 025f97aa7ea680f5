#pragma once

#include "logic/IScreenManager.h"

/// One screen of a list, as a call that RecordingScreens notes: see OMBRIX_SCREENS.
#define OMBRIX_RECORD_SCREEN(Class, call, reach, ...)                                                                  \
    void call(__VA_OPT__(__VA_ARGS__::Parameter argument)) override                                                    \
    {                                                                                                                  \
        show(#Class __VA_OPT__(, __VA_ARGS__::text(argument)));                                                        \
    }

namespace ombrix {

/// Stands in for the screens: it notes their class names, and keeps pop-ups open until the test answers them.
class RecordingScreens : public IScreenManager {
public:
    enum class PopUpKind { Info, Native, Error, Share, Parlendo, CheckBox, Unlock };

    struct PopUp {
        PopUpKind kind;
        /// For an unlock, its type.
        std::string id;
        /// Make the player's choices here before confirming.
        Ref<IPopUpData> data;
        TriggerFuture<Unit> answer = {};
    };

    /// Empty before the first.
    std::string current() const { return history.empty() ? "" : history.back(); }

    /// The ids of the open pop-ups, the topmost last.
    std::vector<std::string> popUpIds() const;
    /// These three mean the topmost pop-up, and end the test when there is none. An error's one button dismisses.
    const PopUp& popUp() const;
    void confirm() { close(Either<Unit>::Right()); }
    void dismiss();

    /// Every screen so far.
    std::vector<std::string> history;
    /// What the current screen was given: its referrer, its interstitial's id, or "settings" for the rating screen.
    std::string argument;
    bool isLoading = false;
    bool hasPlayedIntro = false;
    int souvenirPings = 0;

    OMBRIX_SCREENS(OMBRIX_RECORD_SCREEN)

    void showChat(const std::string& referrer) override;
    void backToPreviousScreen() override;

    void showPreloader() override { hasPlayedIntro = true; }
    void showLoadingScreen() override { isLoading = true; }
    void removeLoadingScreen() override { isLoading = false; }
    void showSouvenirPing() override { ++souvenirPings; }

    Future<Unit> showPopUp(const std::string& id, Ref<CustomTextData> data) override
    {
        return open(PopUpKind::Info, id, data);
    }
    Future<Unit> showNativePopUp(const std::string& id) override { return open(PopUpKind::Native, id); }
    Future<Unit> showErrorPopUp(const std::string& id) override { return open(PopUpKind::Error, id); }
    Future<Unit> showParlendoPopUp(const std::string& id) override { return open(PopUpKind::Parlendo, id); }
    Future<Unit> showCategoryUnlockPopUp(const std::string& type) override { return open(PopUpKind::Unlock, type); }
    Future<Ref<SharedImageData>> showSharePopUp(const std::string& id, Ref<SharedImageData> data) override;
    Future<Ref<CheckBoxPopUpData>> showCheckCubranaUp(const std::string& id) override;

protected:
    void show(std::string screen, std::string screenArgument = {});

private:
    Future<Unit> open(PopUpKind kind, std::string id, Ref<IPopUpData> data = nullptr);
    void close(const Either<Unit>& answer);

    std::vector<PopUp> _popUps;
    std::string _savedScreen;
};

}

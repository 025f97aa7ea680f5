#pragma once

#include <string>

namespace ombrix {

/// Whether a screen stands by itself, so that a script may show it with no match or opponent behind it.
enum class ScreenReach { Alone, InMatch };

// What the call of a screen passes on, in a form that reads as one word for a test that notes it and a script that
// types it. A screen whose constructor takes the value is given it.

/// Where the player came from, or which interstitial to show.
struct ScreenWord {
    using Parameter = const std::string&;
    static std::string text(const std::string& word) { return word; }
    static std::string read(const std::string& text) { return text; }
};

/// The rating screen leads back to the settings when it was opened there.
struct FromSettings {
    using Parameter = bool;
    static std::string text(bool fromSettings) { return fromSettings ? "settings" : ""; }
    static bool read(const std::string& text) { return text == "settings"; }
};

}

/// Every screen of the game, once. `SCREEN(Class, call, reach)` has IScreenManager's `call()` build a screen of that
/// class under src/ui and put it in place of the current one; `SCREEN(Class, call, reach, Argument)` passes one
/// argument on. Several calls may show one class: scripts reach the class by its first. Each user of the list expands
/// it with a macro of its own: OMBRIX_DECLARE_SCREEN, OMBRIX_SHOW_SCREEN, OMBRIX_RECORD_SCREEN, OMBRIX_SCREEN_SHORTCUT.
///
/// `PvpScreen` is the home list. The shop has one tab, the categories, so both of its calls open it; its purchases tell
/// the analytics that they began there.
// clang-format off
#define OMBRIX_SCREENS(SCREEN)                                                   \
    SCREEN(LoginScreen, showLoginScreen, Alone)                                  \
    SCREEN(PvpScreen, showPvpListScreen, Alone)                                  \
    SCREEN(TypeSelectionScreen, showTypeSelectionScreen, Alone)                  \
    SCREEN(FacebookUserSelectionScreen, showFacebookUserSelection, Alone)        \
    SCREEN(UserSelectionScreen, showUserSelectionScreen, Alone)                  \
    SCREEN(DestinationScreen, showDestinationScreen, Alone)                      \
    SCREEN(CategoryScreen, showCategorySelectionScreen, Alone)                   \
    SCREEN(CountdownScreen, showCountdownScreen, InMatch)                        \
    SCREEN(QuizScreen, showQuizScreen, InMatch)                                  \
    SCREEN(ResultScreen, showResultScreen, InMatch)                              \
    SCREEN(PreviousResultScreen, showPreviousResultScreen, InMatch)              \
    SCREEN(SettingsScreen, showSettingsScreen, Alone)                            \
    SCREEN(ProfileScreen, showProfileScreen, Alone)                              \
    SCREEN(OpponentProfileScreen, showOpponentProfileScreen, InMatch)            \
    SCREEN(RateAppScreen, showRateAppScreen, Alone, FromSettings)                \
    SCREEN(ShopScreen, showShopScreen, Alone, ScreenWord)                        \
    SCREEN(ShopScreen, showCategoryShopScreen, Alone, ScreenWord)                \
    SCREEN(WeeklyResultScreen, showWeeklyResultScreen, Alone)                    \
    SCREEN(SouvenirsScreen, showSouvenirsScreen, Alone)                          \
    SCREEN(OpponentSouvenirsScreen, showOpponentSouvenirsScreen, InMatch)        \
    SCREEN(LikedImageScreen, showLikedImagesScreen, Alone)                       \
    SCREEN(InterstitialScreen, showInterstitialScreen, Alone, ScreenWord)
// clang-format on

#pragma once

#include "base/Json.h"
#include "base/Scope.h"
#include "base/Signal.h"

namespace ombrix {

/// The player's settings. Sound, music, language and nearby discovery are kept on the device, chat with strangers in
/// the player's game record, and push notifications in the account.
class SettingsController : public Singleton<SettingsController> {
public:
    static constexpr auto SETTINGS_LOCAL_SAVE_PATH = "settings.txt";

    static Signal<>& LANGUAGE_CHANGED() { return instance()._languageChanged; }

    /// Applies what is stored, and starts the music if it is on.
    void loadSettings();
    /// Forgets what is stored. The settings stay in force until the app ends.
    void clearSettings();

    bool getSoundSetting() const;
    void changeSoundSetting(bool isOn);

    bool getBackgroundMusicSetting() const;
    void changeBackgroundMusicSetting(bool isOn);

    /// Whether the player is advertised to players nearby.
    bool getLocalDiscoverySetting() const;
    void changeLocalDiscoverySetting(bool isOn);

    /// Whether strangers may chat with the player.
    bool getChatSetting() const;
    void changeChatSetting(bool isAllowed);

    /// It changes once the server has answered.
    bool getPushNotificationSetting() const;
    void changePushNotificationSetting(bool isOn);

    /// One of TranslationManager::SUPPORTED_LOCALE: the player's choice, or else the device's language.
    const std::string& getCurrentLanguageId();
    void changeCurrentLanguage(const std::string& languageId);

    void showSettingsScreen();

private:
    void applyLanguage(std::string_view languageId);

    std::string _currentLanguageId;
    Signal<> _languageChanged;
};

}

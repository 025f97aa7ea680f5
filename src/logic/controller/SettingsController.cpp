/*
 * Puts the player's settings into force and saves them. Sound, music, language and nearby
 * discovery share one stored JSON object; each change acts on the manager concerned and then
 * rewrites its own member. The getters for the switches ask the managers and never the stored
 * object, so loadSettings has to run before they reflect an earlier choice. Chat and push
 * notifications bypass that object and go through UserProxy and the account service.
 */
#include "logic/controller/SettingsController.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/UserLocalDiscoveryController.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Device.h"

namespace ombrix {

namespace {

// These names are part of the stored file. Under a renamed key an earlier choice would no longer
// be found, and a switch that had been turned off would come back on.
constexpr auto SOUND_KEY = "sound";
constexpr auto MUSIC_KEY = "bgm";
constexpr auto LANGUAGE_KEY = "lang";
constexpr auto LOCAL_DISCOVERY_KEY = "local";

Json load()
{
    return natives().storage->loadObject(SettingsController::SETTINGS_LOCAL_SAVE_PATH);
}

void store(const Json& settings)
{
    natives().storage->storeObject(SettingsController::SETTINGS_LOCAL_SAVE_PATH, settings);
}

void storeOne(std::string_view key, Json value)
{
    // The whole object is read first and written back, so the other settings survive the change of
    // one.
    auto settings = load();
    ensureMember(settings, key) = std::move(value);
    store(settings);
}

void playMenuMusic()
{
    SoundManager::instance().playBackgroundMusic(SoundBundler::SoundBackground);
}

}

void SettingsController::loadSettings()
{
    const auto settings = load();
    // Only a stored `false` counts as off. A missing member leaves the switch as it is.
    const auto isOff = [&](std::string_view key) { return member(settings, key) == false; };

    if (isOff(SOUND_KEY))
        SoundManager::instance().setSoundsFX(false);
    if (isOff(LOCAL_DISCOVERY_KEY))
        UserLocalDiscoveryController::instance().setAssistantAvailability(false);

    // Null and an empty object differ here: null skips the language, while the empty object left
    // by clearSettings takes the language from getCurrentLanguageId().
    if (!settings.is_null()) {
        applyLanguage(hasMember(settings, LANGUAGE_KEY) ? textAt(settings, LANGUAGE_KEY) : getCurrentLanguageId());
        if (_currentLanguageId != TranslationManager::DEFAULT_LOCALE)
            _languageChanged.dispatch();
    }

    if (isOff(MUSIC_KEY))
        SoundManager::instance().setBackgroundMusic(false);
    else
        playMenuMusic();
}

void SettingsController::clearSettings()
{
    store(Json::object());
}

bool SettingsController::getSoundSetting() const
{
    return SoundManager::instance().getSoundsFX();
}

void SettingsController::changeSoundSetting(bool isOn)
{
    SoundManager::instance().setSoundsFX(isOn);
    storeOne(SOUND_KEY, isOn);
}

bool SettingsController::getBackgroundMusicSetting() const
{
    return SoundManager::instance().getBackgroundMusic();
}

void SettingsController::changeBackgroundMusicSetting(bool isOn)
{
    // Read before the switch is set, or the test below could never notice a change from off to on.
    // Turning on music that is already on does not start it again.
    const bool wasOn = getBackgroundMusicSetting();
    SoundManager::instance().setBackgroundMusic(isOn);
    storeOne(MUSIC_KEY, isOn);
    if (isOn && !wasOn)
        playMenuMusic();
}

bool SettingsController::getLocalDiscoverySetting() const
{
    return UserLocalDiscoveryController::instance().getAssistantAvailability();
}

void SettingsController::changeLocalDiscoverySetting(bool isOn)
{
    UserLocalDiscoveryController::instance().setAssistantAvailability(isOn);
    storeOne(LOCAL_DISCOVERY_KEY, isOn);
}

bool SettingsController::getChatSetting() const
{
    return UserProxy::instance().getChatSetting();
}

void SettingsController::changeChatSetting(bool isAllowed)
{
    UserProxy::instance().changeChatSetting(isAllowed);
}

bool SettingsController::getPushNotificationSetting() const
{
    const auto me = Kiv::me();
    // Without a logged-in player the answer is false.
    return me && me->account()->hasPushEnabled();
}

void SettingsController::changePushNotificationSetting(bool isOn)
{
    Kiv::accountService().updatePushNotificationSettings(isOn);
}

const std::string& SettingsController::getCurrentLanguageId()
{
    // Empty means not decided yet. Once worked out, the value is kept, so a later change of the
    // device's language has no effect while the app runs.
    if (_currentLanguageId.empty())
        _currentLanguageId = TranslationManager::supportedLocaleFor(Device::instance().facts().language);
    return _currentLanguageId;
}

void SettingsController::changeCurrentLanguage(const std::string& languageId)
{
    applyLanguage(languageId);
    // Saves the supported locale that applyLanguage settled on, not the id passed in. Listeners
    // are told last, when the new texts have been imported.
    storeOne(LANGUAGE_KEY, _currentLanguageId);
    _languageChanged.dispatch();
}

void SettingsController::applyLanguage(std::string_view languageId)
{
    _currentLanguageId = TranslationManager::supportedLocaleFor(languageId);
    TranslationManager::importTextForLocale(_currentLanguageId);
}

void SettingsController::showSettingsScreen()
{
    screens().showSettingsScreen();
}

}

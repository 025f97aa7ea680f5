/*
 * Changes player settings through the controller and reads them back, mostly after a restart,
 * which shows that they were stored. The values in force come from the controller and from
 * TranslationManager, and the effect of the music switch from the mixer's channels. Chat and push
 * take another way: they need a signed-in player and are kept by the server.
 */
#include "logic/controller/SettingsController.h"

#include "logic/presentation/TranslationManager.h"
#include "platform/sound/SoundMixer.h"
#include "support/GameTest.h"

namespace ombrix {

class PlayerSettings : public GameTest {
protected:
    static SettingsController& settings() { return SettingsController::instance(); }
    static std::vector<Ref<SoundChannel>> playing() { return SoundMixer::instance().channels(); }

    static std::tuple<bool, bool, bool, std::string> inForce()
    {
        return { settings().getSoundSetting(), settings().getBackgroundMusicSetting(),
            settings().getLocalDiscoverySetting(), TranslationManager::getCurrentLocale() };
    }
};

TEST_F(PlayerSettings, OutlastARestartUntilTheyAreCleared)
{
    settings().changeSoundSetting(false);
    settings().changeBackgroundMusicSetting(false);
    settings().changeLocalDiscoverySetting(false);
    settings().changeCurrentLanguage("fr");
    restart();
    EXPECT_THAT(playing(), testing::IsEmpty());

    settings().clearSettings();
    // Clearing empties the storage but leaves the running game as it is, so the defaults come into
    // force only with the restart below.
    EXPECT_EQ(inForce(), std::tuple(false, false, false, "fr"));
    restart();
    EXPECT_EQ(inForce(), std::tuple(true, true, true, "en"));
}

TEST_F(PlayerSettings, OnlyFalseSwitchesOffAndAnUnknownLanguageIsEnglish)
{
    // Neither 0 nor null counts as false, and the missing discovery setting counts as on too. A
    // language that is not known falls back to English.
    Game::instance().natives().storage->storeObject(
        "settings.txt", { { "sound", 0 }, { "bgm", nullptr }, { "lang", "../fr" } });
    restart();
    EXPECT_EQ(inForce(), std::tuple(true, true, true, "en"));
    EXPECT_EQ(settings().getCurrentLanguageId(), "en");
}

TEST_F(PlayerSettings, MusicStartsAgainOnlyAfterBeingOff)
{
    wait(1000);
    settings().changeBackgroundMusicSetting(true);
    // A position of at least 1000 ms shows that switching on music that already plays does not
    // start it over.
    EXPECT_GE(playing().at(0)->position(), 1000);

    settings().changeBackgroundMusicSetting(false);
    settings().changeBackgroundMusicSetting(true);
    EXPECT_EQ(playing().at(0)->position(), 0);
}

TEST_F(PlayerSettings, AnnounceEveryChoiceOfALanguageAndAStoredOneThatIsNotEnglish)
{
    int changes = 0;
    SettingsController::LANGUAGE_CHANGED().add(this, [&] { ++changes; });

    // Choosing English is announced although it is already in use, while loading a stored "en" is
    // not, which leaves the count at 1. Choosing "ja" and loading it adds one each, which makes 3.
    settings().changeCurrentLanguage("en");
    settings().loadSettings();
    EXPECT_EQ(changes, 1);

    settings().changeCurrentLanguage("ja");
    settings().loadSettings();
    EXPECT_EQ(changes, 3);
}

TEST_F(PlayerSettings, ChatAndPushAreKeptOnTheServer)
{
    startPlaying("ada");
    const bool chat = settings().getChatSetting();
    const bool push = settings().getPushNotificationSetting();
    settings().changeChatSetting(!chat);
    settings().changePushNotificationSetting(!push);
    settle();

    restart();
    EXPECT_EQ(settings().getChatSetting(), !chat);
    EXPECT_EQ(settings().getPushNotificationSetting(), !push);
}

}

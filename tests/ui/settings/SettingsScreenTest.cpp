#include "base/Installation.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/SettingsController.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "phone/WebBrowser.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"
#include "support/AppTest.h"

#include <fstream>

namespace ombrix {

namespace {

constexpr Point HEADER_MIDDLE { 320, 48 };
constexpr Point HEADER_LEFT { 40, 48 };
constexpr double SETTLE_TIME = 400;
/// Less than a slide, which takes eleven frames.
constexpr double MID_SLIDE = 60;

class SettingsScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ada = startPlaying("ada");
    }

    void open()
    {
        screens().showSettingsScreen();
        until("MainSettingsView");
    }

    void go(const drive::Target& where, const std::string& page)
    {
        tap(where);
        until(page);
        wait(SETTLE_TIME);
    }

    /// The look that the switch of that row shows: on at the start and at the end of its runs.
    static bool looksOn(const std::string& row)
    {
        const int frame = find<MovieClip>(row + ".slider")->currentFrame();
        return frame == 1 || frame == 16;
    }

    Player ada;
};

TEST_F(SettingsScreenTest, EveryEntryLeadsSomewhereAndBackOnBothPhones)
{
    for (const auto* device : { "iphone", "android" }) {
        useDevice(device);
        std::vector<std::string> opened;
        WebBrowser::instance().opened.add(this, [&](const std::string& address) { opened.push_back(address); });
        open();
        const bool hasBackKey = std::string(device) == "android";
        EXPECT_EQ(shows(saying("Achievements")), hasBackKey) << device;

        for (const auto& [row, page] :
            { std::pair { "Account", "AccountSettingsView" }, { "Options", "AdvancedSettingsView" },
                { "Legal", "LegalTermsSelectionView" }, { "More from our Family", "OtherAppView" } }) {
            go(saying(row), page);
            if (hasBackKey)
                press(Key::Back);
            else
                tap(HEADER_MIDDLE);
            until("MainSettingsView");
            EXPECT_FALSE(shows(page)) << device << ' ' << row;
        }

        go(saying("Legal"), "LegalTermsSelectionView");
        go(saying("Privacy Policy"), "PrivacyPolicyView");
        until("legalText");
        tap(HEADER_MIDDLE);
        until("LegalTermsSelectionView");
        EXPECT_FALSE(shows("legalText"));
        tap(HEADER_MIDDLE);
        until("MainSettingsView");

        tap(saying("Help & Support"));
        tap(saying("Follow us on Twitter"));
        EXPECT_EQ(opened.size(), 2u) << device;

        // Only the arrow's end of the root header leads home.
        tap(HEADER_MIDDLE);
        wait(SETTLE_TIME);
        EXPECT_EQ(screen(), "SettingsScreen");
        tap(HEADER_LEFT);
        until("PvpScreen");
    }
}

TEST_F(SettingsScreenTest, AHeaderTapOrBackPressInMidSlideIsIgnored)
{
    useDevice("android");
    open();
    go(saying("Options"), "AdvancedSettingsView");
    const std::vector<std::function<void()>> interruptions { [this] { tap(HEADER_MIDDLE); },
        [this] { press(Key::Back); } };
    for (const auto& interrupt : interruptions) {
        tap(saying("Language"));
        wait(MID_SLIDE);
        interrupt();
        wait(SETTLE_TIME);
        EXPECT_TRUE(shows("LanguageSettingsView"));
        EXPECT_FALSE(shows("AdvancedSettingsView"));

        press(Key::Back);
        wait(MID_SLIDE);
        tap(HEADER_MIDDLE);
        wait(SETTLE_TIME);
        EXPECT_TRUE(shows("AdvancedSettingsView"));
        EXPECT_FALSE(shows("LanguageSettingsView"));
    }
    press(Key::Back);
    until("MainSettingsView");
}

TEST_F(SettingsScreenTest, EachSwitchTakesEffectAndSurvivesARestart)
{
    auto& settings = SettingsController::instance();
    open();
    go(saying("Options"), "AdvancedSettingsView");
    for (const auto* row : { "pushNotif", "sound", "music", "randomChat" }) {
        EXPECT_TRUE(looksOn(row)) << row;
        tap(std::string(row) + ".slider");
        wait(SETTLE_TIME);
        EXPECT_FALSE(looksOn(row)) << row;
    }
    EXPECT_FALSE(settings.getBackgroundMusicSetting()) << "at once";
    EXPECT_TRUE(settings.getSoundSetting()) << "when the page is left";

    tap(HEADER_MIDDLE);
    until("MainSettingsView");
    EXPECT_FALSE(settings.getSoundSetting());
    EXPECT_FALSE(settings.getChatSetting());
    until("the account's answer", [&] { return !settings.getPushNotificationSetting(); });

    restart();
    EXPECT_FALSE(SoundManager::instance().getSoundsFX());
    EXPECT_FALSE(SoundManager::instance().getBackgroundMusic());
    open();
    go(saying("Options"), "AdvancedSettingsView");
    for (const auto* row : { "pushNotif", "sound", "music", "randomChat" })
        EXPECT_FALSE(looksOn(row)) << row;
}

TEST_F(SettingsScreenTest, ASidewaysDragSetsASwitchByItsDirectionAndAnUprightOneScrolls)
{
    open();
    go(saying("Options"), "AdvancedSettingsView");
    const Point middle = middleOf("sound.slider");

    drag(middle, middle + Point { 50, 0 }, 200);
    wait(SETTLE_TIME);
    EXPECT_TRUE(looksOn("sound")) << "the tap at the end does not flip it back";

    drag(middle, middle + Point { -50, 0 }, 200);
    wait(SETTLE_TIME);
    EXPECT_FALSE(looksOn("sound"));

    drag(middle, middle + Point { 10, -200 }, 200);
    wait(SETTLE_TIME);
    EXPECT_FALSE(looksOn("sound"));
    EXPECT_NE(middleOf("sound.slider").y, middle.y) << "the page has scrolled";
}

TEST_F(SettingsScreenTest, LoggingOutAndInAgainRestoresThePlayer)
{
    const auto bob = signUp("bob");
    succeed(ada, "/game/update",
        { { "connectionId", connect(ada, bob.id) }, { "state", "turn_" + ada.id },
            { "data", { { "createdAt", clock().nowInSeconds() } } } });
    open();
    go(saying("Options"), "AdvancedSettingsView");
    tap("randomChat.slider");
    tap(HEADER_MIDDLE);
    until("MainSettingsView");

    go(saying("Account"), "AccountSettingsView");
    EXPECT_TRUE(shows(saying("ada@example.com")));
    tap("logOutButton");
    until("LoginScreen");
    EXPECT_FALSE(Kiv::me());

    resetPassword(ada.email, "secret words");
    SessionController::instance().logInWithKivAccount(ada.email, "secret words");
    until("PvpScreen");
    until(saying("bob"));
    EXPECT_EQ(Kiv::me()->id(), ada.id);
    EXPECT_FALSE(SettingsController::instance().getChatSetting());
}

/// With a second language beside English, as a test supplies it.
class SettingsLanguageTest : public SettingsScreenTest {
protected:
    void installServices(Scope& scope) override
    {
        const auto folder = directory.path() / "lang";
        std::filesystem::create_directories(folder / "fr");
        if (!std::filesystem::exists(folder / "en"))
            std::filesystem::create_directory_symlink(assetsDirectory() / "lang/en", folder / "en");
        std::ofstream(folder / "fr/settings.xml") << R"(<?xml version="1.0"?>
<xml>
  <string id="SETTINGS_TITLE"><![CDATA[Réglages]]></string>
  <string id="OPTIONS_LABEL"><![CDATA[Préférences]]></string>
  <string id="SOUND_LABEL"><![CDATA[Effets sonores]]></string>
  <string id="LANGUAGE_SELECTION_TITLE"><![CDATA[Langue]]></string>
</xml>)";
        scope.install<TranslationManager>(folder);
        SettingsScreenTest::installServices(scope);
    }
};

TEST_F(SettingsLanguageTest, AChosenLanguageRelabelsEachPageOnTheWayBack)
{
    useDevice("android");
    open();
    go(saying("Options"), "AdvancedSettingsView");
    go(saying("Language"), "LanguageSettingsView");
    tap(saying("Français"));
    EXPECT_EQ(textOf("headerTitle"), "Langue") << "at once";
    EXPECT_EQ(SettingsController::instance().getCurrentLanguageId(), "fr");

    press(Key::Back);
    until("AdvancedSettingsView");
    wait(SETTLE_TIME);
    EXPECT_EQ(textOf("headerTitle"), "Préférences");
    EXPECT_TRUE(shows(saying("Effets sonores")));
    EXPECT_TRUE(shows(saying("Langue")));

    press(Key::Back);
    until("MainSettingsView");
    EXPECT_EQ(textOf("headerTitle"), "Réglages");
    EXPECT_TRUE(shows(saying("Préférences")));

    go(saying("Préférences"), "AdvancedSettingsView");
    go(saying("Langue"), "LanguageSettingsView");
    for (const auto* name : { "Deutsch", "English", "Español", "日本語" })
        EXPECT_TRUE(shows(saying(name))) << name;
}

}

}

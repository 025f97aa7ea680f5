/*
 * Walks through the settings pages as a player does, with taps, drags and back presses, and
 * compares what the screen shows with what the controllers, the account and the server hold. Most
 * steps start from the main page, open a subpage, wait for its slide to end and go back. Restarts
 * and a new login tell settings that were really stored from those that merely look right on the
 * page.
 */
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/SettingsController.h"
#include "logic/presentation/SoundManager.h"
#include "managers/GameCenterManager.h"
#include "phone/WebBrowser.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"
#include "server/Server.h"
#include "support/AppTest.h"

namespace ombrix {

namespace {

// Points on the stage for taps that name no element. On a subpage the middle of the header leads
// back, while on the main page only its left end does.
constexpr Point HEADER_MIDDLE { 320, 48 };
constexpr Point HEADER_LEFT { 40, 48 };
constexpr Point BOTTOM { 320, 1000 };
// Long enough for a slide, a switch's run or a scroll to come to rest.
constexpr double SETTLE_TIME = 400;
/// Less than a slide, which takes eleven frames.
constexpr double MID_SLIDE = 60;
/// Those of the first phone, which can find players nearby.
constexpr const char* SWITCHES[] = { "pushNotif", "sound", "music", "randomChat", "iosConnect" };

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

    // The page can be found while it is still sliding in, and header taps are ignored until the
    // slide is over. Hence the extra wait after the page has appeared.
    void go(const drive::Target& where, const std::string& page)
    {
        tap(where);
        until(page);
        wait(SETTLE_TIME);
    }

    /// The look that the switch of that row shows: on at the start and at the end of its runs.
    static bool looksOn(const std::string& row)
    {
        // Every other frame counts as off, including those in the middle of a run, so a caller has
        // to wait for the switch to settle before asking.
        const int frame = find<MovieClip>(row + ".slider")->currentFrame();
        return frame == 1 || frame == 16;
    }

    Player ada;
};

TEST_F(SettingsScreenTest, EveryEntryLeadsSomewhereAndBackOnBothPhones)
{
    // Each round ends on the home screen, from which the next device can open the settings again.
    for (const auto* device : { "iphone", "android" }) {
        useDevice(device);
        std::vector<std::string> opened;
        WebBrowser::instance().opened.add(this, [&](const std::string& address) { opened.push_back(address); });
        open();
        // The flag also stands for the Android entries: the achievements row shows just there, and
        // the sign-in row is tried there alone.
        const bool hasBackKey = std::string(device) == "android";
        EXPECT_EQ(shows(saying("Achievements")), hasBackKey) << device;
        EXPECT_TRUE(shows(saying("Ombrix"))) << device;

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

        // The legal texts lie one level deeper, so the header leads from them to the selection
        // page first and needs a second tap to reach the main page.
        go(saying("Legal"), "LegalTermsSelectionView");
        for (const auto& [row, page] :
            { std::pair { "Terms of Use", "LicensesSettingsView" }, { "Privacy Policy", "PrivacyPolicyView" } }) {
            go(saying(row), page);
            until("legalText");
            tap(HEADER_MIDDLE);
            until("LegalTermsSelectionView");
            EXPECT_FALSE(shows("legalText")) << device << ' ' << row;
        }
        tap(HEADER_MIDDLE);
        until("MainSettingsView");

        tap(saying("Rate Ombrix"));
        until("backButton");
        tap("backButton");
        until("MainSettingsView");

        // Signing in and out happens in place: the row changes its label and the settings screen
        // stays open.
        if (hasBackKey) {
            tap(saying("Sign in"));
            until("gameServicesSignIn.panel.signIn");
            tap("gameServicesSignIn.panel.signIn");
            until(saying("Sign out"));
            EXPECT_TRUE(GameCenterManager::instance().activated());
            tap(saying("Sign out"));
            until(saying("Sign in"));
            EXPECT_FALSE(GameCenterManager::instance().activated());
            EXPECT_EQ(screen(), "SettingsScreen");
        }

        tap(saying("Help & Support"));
        tap(saying("Follow us on Twitter"));
        // The exact count also shows that the legal pages and the rating row, visited earlier in
        // the round, opened nothing in the browser.
        EXPECT_EQ(opened.size(), 2u) << device;
        EXPECT_THAT(opened.back(), testing::EndsWith("/PlayOmbrix")) << device;

        // Only the arrow's end of the root header leads home.
        tap(HEADER_MIDDLE);
        wait(SETTLE_TIME);
        EXPECT_EQ(screen(), "SettingsScreen");
        tap(HEADER_LEFT);
        until("PvpScreen");
    }
}

// A page change in progress must finish as if nothing had been touched. Otherwise an interrupted
// slide forward would end on the options page again, and an interrupted slide back would go one
// page too far.
TEST_F(SettingsScreenTest, AHeaderTapOrBackPressInMidSlideIsIgnored)
{
    useDevice("android");
    open();
    go(saying("Options"), "AdvancedSettingsView");
    // The header's left end lies over the page that slides away, from the touch down to the touch up.
    const std::vector<std::function<void()>> interruptions { [this] { tap(HEADER_LEFT); },
        [this] { press(Key::Back); } };
    // The slide forward is interrupted once by the header and once by the back key; the slide back
    // is interrupted by the header in both rounds.
    for (const auto& interrupt : interruptions) {
        tap(saying("Language"));
        wait(MID_SLIDE);
        interrupt();
        wait(SETTLE_TIME);
        EXPECT_TRUE(shows("LanguageSettingsView"));
        EXPECT_FALSE(shows("AdvancedSettingsView"));

        press(Key::Back);
        wait(MID_SLIDE);
        tap(HEADER_LEFT);
        wait(SETTLE_TIME);
        EXPECT_TRUE(shows("AdvancedSettingsView"));
        EXPECT_FALSE(shows("LanguageSettingsView"));
    }
    // Once the slides are over, the same key works again.
    press(Key::Back);
    until("MainSettingsView");
}

// Settings differ in when they take effect: the music at once, the sound when the page is left,
// and the push setting only after the account has answered. The test checks each at its own moment
// and then again after a restart.
TEST_F(SettingsScreenTest, EachSwitchTakesEffectAndSurvivesARestart)
{
    auto& settings = SettingsController::instance();
    open();
    go(saying("Options"), "AdvancedSettingsView");
    // A new player starts with every one of these switches on, so one tap turns each off.
    for (const auto* row : SWITCHES) {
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
    EXPECT_FALSE(settings.getLocalDiscoverySetting());
    // This one needs a poll, because the answer may come after the main page is already showing.
    until("the account's answer", [&] { return !settings.getPushNotificationSetting(); });

    // The sound manager is asked before the settings are opened, so the stored values must have
    // reached it at the start and not through the page.
    restart();
    EXPECT_FALSE(SoundManager::instance().getSoundsFX());
    EXPECT_FALSE(SoundManager::instance().getBackgroundMusic());
    open();
    go(saying("Options"), "AdvancedSettingsView");
    for (const auto* row : SWITCHES)
        EXPECT_FALSE(looksOn(row)) << row;
}

// A drag sets the switch to the side it moves towards, whatever its state, where a tap would flip
// it. A mainly vertical drag belongs to the page and leaves the switch alone.
TEST_F(SettingsScreenTest, ASidewaysDragSetsASwitchByItsDirectionAndAnUprightOneScrolls)
{
    open();
    go(saying("Options"), "AdvancedSettingsView");
    const Point middle = middleOf("sound.slider");

    // The switch is already on, so a drag to the right must change nothing.
    drag(middle, middle + Point { 50, 0 }, 200);
    wait(SETTLE_TIME);
    EXPECT_TRUE(looksOn("sound")) << "the tap at the end does not flip it back";

    drag(middle, middle + Point { -50, 0 }, 200);
    wait(SETTLE_TIME);
    EXPECT_FALSE(looksOn("sound"));

    // It also moves 10 to the right, which would turn the switch on if it were taken for a
    // sideways drag; the 200 upwards decide.
    drag(middle, middle + Point { 10, -200 }, 200);
    wait(SETTLE_TIME);
    EXPECT_FALSE(looksOn("sound"));
    EXPECT_NE(middleOf("sound.slider").y, middle.y) << "the page has scrolled";
}

// Logging out must clear the current account, and logging in must bring back the games, the coins
// and the chat setting of the same player.
TEST_F(SettingsScreenTest, LoggingOutAndInAgainRestoresThePlayer)
{
    const auto bob = signUp("bob");
    // A running game with bob, in which it is ada's turn, gives the home screen something to show
    // after the new login: his name.
    succeed(ada, "/game/update",
        { { "connectionId", connect(ada, bob.id) }, { "state", "turn_" + ada.id },
            { "data", { { "createdAt", clock().nowInSeconds() } } } });
    const auto coins = textOf("coinAmount");
    open();
    go(saying("Options"), "AdvancedSettingsView");
    tap("randomChat.slider");
    // The chat switch is saved by leaving the page, so this must come before the logout.
    tap(HEADER_MIDDLE);
    until("MainSettingsView");

    go(saying("Account"), "AccountSettingsView");
    EXPECT_TRUE(shows(saying("ada@example.com")));
    tap("logOutButton");
    until("LoginScreen");
    EXPECT_FALSE(Kiv::me());

    // Sets a password that the test knows, as the login below has to supply one.
    resetPassword(ada.email, "secret words");
    SessionController::instance().logInWithKivAccount(ada.email, "secret words");
    until("PvpScreen");
    until(saying("bob"));
    EXPECT_EQ(Kiv::me()->id(), ada.id);
    EXPECT_EQ(textOf("coinAmount"), coins);
    EXPECT_FALSE(SettingsController::instance().getChatSetting());
}

// The open page changes its labels at once, and the pages beneath it must show the new language
// when the player returns to them. The choice must also outlast a restart.
TEST_F(SettingsScreenTest, AChosenLanguageRelabelsEachPageOnTheWayBackAndStays)
{
    useDevice("android");
    open();
    go(saying("Options"), "AdvancedSettingsView");
    go(saying("Language"), "LanguageSettingsView");
    tap(saying("Deutsch"));
    EXPECT_EQ(textOf("headerTitle"), "Sprache") << "at once";
    EXPECT_EQ(SettingsController::instance().getCurrentLanguageId(), "de");

    press(Key::Back);
    // From here on the labels to look for are German, while the view names stay the same.
    until("AdvancedSettingsView");
    wait(SETTLE_TIME);
    EXPECT_EQ(textOf("headerTitle"), "Optionen");
    for (const auto* label : { "SPIEL", "Soundeffekte", "Sprache", "Chat mit zufälligen Spielern" })
        EXPECT_TRUE(shows(saying(label))) << label;

    press(Key::Back);
    until("MainSettingsView");
    EXPECT_EQ(textOf("headerTitle"), "Einstellungen");
    for (const auto* label : { "Konto", "Optionen", "Erfolge", "Anmelden" })
        EXPECT_TRUE(shows(saying(label))) << label;

    restart();
    open();
    EXPECT_EQ(textOf("headerTitle"), "Einstellungen");
    go(saying("Optionen"), "AdvancedSettingsView");
    go(saying("Sprache"), "LanguageSettingsView");
    // Languages are listed under their own names whatever the current one is. The Russian entry
    // carries combining accents (U+0301) after the stressed vowels, and the text looked for must
    // contain them too.
    for (const auto* name : { "English", "Español", "日本語", "ру\u0301сский язы\u0301к" })
        EXPECT_TRUE(shows(saying(name))) << name;
}

// Follows the connection through the network's panels to the changed label, and reads the bonus
// from the server's wallet instead of the screen.
TEST_F(SettingsScreenTest, TheConnectButtonPairsWithTheSocialNetworkOnceAndPaysItsBonus)
{
    auto& wallets = backend.server().wallets;
    const auto user = server::UserId::parse(ada.id).value();
    const int coins = toInt32(wallets.record(user)["coins"]);
    open();
    go(saying("Options"), "AdvancedSettingsView");
    // Drags from y 1000 up to y 248, which brings the connect row at the lower end of the page
    // into reach.
    drag(BOTTOM, HEADER_MIDDLE + Point { 0, 200 }, 300);
    wait(SETTLE_TIME);
    tap(saying("Connect to Facebook"));
    until("socialLogIn.panel.newPerson");
    tap("socialLogIn.panel.newPerson");
    until("socialNewPerson.panel.join");
    type("Ada Lovelace");
    tap("socialNewPerson.panel.join");
    until(saying("Connected to Facebook"));
    EXPECT_FALSE(shows(saying("Connect to Facebook")));
    // The bonus is 50 coins on top of what the wallet held before.
    EXPECT_EQ(toInt32(wallets.record(user)["coins"]), coins + 50);

    // The page is opened anew, so the label has to come from the stored connection and not from
    // the tap just made.
    tap(HEADER_MIDDLE);
    until("MainSettingsView");
    go(saying("Options"), "AdvancedSettingsView");
    drag(BOTTOM, HEADER_MIDDLE + Point { 0, 200 }, 300);
    wait(SETTLE_TIME);
    EXPECT_TRUE(shows(saying("Connected to Facebook")));
}

}

}

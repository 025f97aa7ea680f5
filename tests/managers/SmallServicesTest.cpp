/*
 * Covers the smaller device services, largely by comparing the calls that they send with exact
 * texts. The first test scripts no extension, to show that each service copes with a phone that
 * lacks it; each later test scripts the one extension that it is about. Services that keep
 * something are made again after a restart, to see what was stored. The last two tests set up
 * their own devices and so do not run once for each phone.
 */
#include "DeviceServiceTest.h"
#include "kivsdk/natives/IStorageManager.h"
#include "managers/DeviceIdProvider.h"
#include "managers/FacebookMobile.h"
#include "managers/FlurryTracker.h"
#include "managers/GameCenterManager.h"
#include "managers/KeyboardManager.h"
#include "managers/MobileAdManager.h"
#include "managers/MobileAppsUtil.h"
#include "managers/MobileDeviceUtil.h"
#include "managers/MobileLocalDiscovery.h"
#include "managers/MobileNetworkInfo.h"
#include "managers/NativeShareManager.h"
#include "managers/PushNotificationManager.h"
#include "managers/SingleSignOnManager.h"
#include "managers/WatchManager.h"
#include "platform/display/BitmapData.h"

namespace ombrix {

namespace {

using namespace extension;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class SmallServicesTest : public BothPhonesTest { };

INSTANTIATE_TEST_SUITE_P(Phones, SmallServicesTest, BOTH_PHONES);

TEST_P(SmallServicesTest, NothingWaitsForAnExtensionThatThePhoneLacks)
{
    // Counts the answers that arrive without waiting: null for the friends, an error for the login
    // and an empty text for the credentials. A total of three means that no caller is left
    // hanging.
    int answers = 0;
    const auto facebook = make<FacebookMobile>();
    facebook->initFacebook("42");
    facebook->getInvitableFriends([&](const Json& friends) { answers += friends.is_null(); });
    facebook->loginWithFacebook({ .onError = [&](const std::string&) { ++answers; } });
    make<SingleSignOnManager>("free_prod")->getLoginCredentials([&](const auto& text) { answers += text.empty(); });
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(facebook->isFacebookSupported() || facebook->isLogIn());

    const auto ads = make<MobileAdManager>();
    ads->initialize();
    ads->cacheInterstitialIfNecessary();
    // The ad requests have failed by the time they return, so nobody waits for a status that can
    // never come.
    EXPECT_TRUE(ads->showBanner().hasFailed());
    EXPECT_TRUE(ads->showInterstitial().hasFailed());
    ads->hideBanner();

    make<PushNotificationManager>("1")->registerForPushNotifications();
    make<FlurryTracker>()->initialize("a", "b");
    WatchManager::instance().setAuthToken("token");
    GameCenterManager::instance().authenticatePlayer();
    KeyboardManager::instance().saveKeyboardRectToMemory();
    EXPECT_TRUE(make<DeviceIdProvider>()->initialize().hasSucceeded());
    // Without the extension the phone counts as connected, not as offline.
    EXPECT_TRUE(make<MobileNetworkInfo>()->isConnected());
    EXPECT_EQ(make<MobileDeviceUtil>()->getDeviceModel(), " ");
    EXPECT_EQ(countLogged("extCtx is null."), 1);
    EXPECT_EQ(countLogged("GameCenter not supported"), 2);
    EXPECT_EQ(countLogged("saveKeyboardRectToMemory failed"), isAndroid() ? 1 : 0);
}

TEST_P(SmallServicesTest, PushKeepsTheLatestTokenSealedAndOnlyLogsNotifications)
{
    auto& phone = script(push::ID);
    const auto manager = make<PushNotificationManager>("sender");
    manager->registerForPushNotifications();
    manager->sendLocalNotification("Hi", 100);
    // An id of 0 is left out of the call and any other is appended. Cancelling follows the same
    // rule: 0 gives a call without arguments and 1000 passes the id.
    manager->sendLocalNotification("Hi", 100, 0, 1000);
    manager->cancelLocalNotification(0);
    manager->cancelLocalNotification(1000);
    EXPECT_THAT(phone.takeCalls(),
        ElementsAre("fetchStarterNotification", R"(registerPush["sender"])",
            R"(sendLocalNotification["Hi",100,"Ombrix",0])", R"(sendLocalNotification["Hi",100,"Ombrix",0,1000])",
            "cancelLocalNotification", "cancelLocalNotification[1000]"));

    // Neither a refusal nor an unknown code with unreadable data may set a token or create the
    // file that records the player's consent.
    phone.send(push::TOKEN_FAIL, "refused");
    phone.send("UNKNOWN", "{");
    EXPECT_EQ(manager->token(), "");
    EXPECT_FALSE(Kiv::storage().exists("HasAcceptedPushNotificationPermission.file"));
    phone.send(push::TOKEN_SUCCESS, "first-secret");
    // A later token replaces the first, as the restart below confirms.
    phone.send(push::TOKEN_SUCCESS, "second-secret");
    phone.send(push::RECEIVED_IN_FOREGROUND, "{}");
    // Unreadable parameters are logged as null and do not stop the handler.
    phone.send(push::APP_STARTING, "{garbled");
    EXPECT_EQ(countLogged("in foreground with params: {}"), 1);
    EXPECT_EQ(countLogged("in background with params: null"), 1);
    // This ending is shared by both tokens, so neither of them may appear in the log.
    EXPECT_EQ(countLogged("-secret"), 0);
    EXPECT_FALSE(isOnDisk("second-secret"));

    restart();
    // The token comes back although the disk did not hold it as plain text, so what is stored is a
    // sealed form that the next start can open.
    EXPECT_EQ(make<PushNotificationManager>("sender")->token(), "second-secret");
    EXPECT_TRUE(Kiv::storage().exists("HasAcceptedPushNotificationPermission.file"));
}

TEST_P(SmallServicesTest, AnalyticsStartWithThePlatformsKeyAndMarkAnOverflowingSession)
{
    auto& phone = script(analytics::ID);
    const auto tracker = make<FlurryTracker>();
    // Before initialize there is no session to refresh, so this adds no call to the record below.
    tracker->refreshSession();
    tracker->initialize("IOSKEY", "ANDROIDKEY");
    tracker->logError(std::string(300, 'e'), "");
    // The message of 300 characters is cut to 255. On iOS crash reporting is switched off around
    // the error and on again after it; Android has no such calls.
    const auto error = "logError[\"" + std::string(255, 'e') + R"(",""])";
    if (isAndroid()) {
        EXPECT_THAT(phone.takeCalls(), ElementsAre(R"(startSession["ANDROIDKEY"])", error));
    } else {
        EXPECT_THAT(phone.takeCalls(),
            ElementsAre("setCrashReportingEnabled[true]", R"(startSession["IOSKEY"])",
                "setCrashReportingEnabled[false]", error, "setCrashReportingEnabled[true]"));
    }
    // Neither platform's key may reach the log.
    EXPECT_EQ(countLogged("KEY"), 0);

    // The error above was the first event of the session, so counting starts at 2 and these 97
    // bring the total to 98.
    for (int count = 2; count <= 98; ++count)
        tracker->logEvent("e");
    EXPECT_EQ(phone.takeCalls().size(), 97u);
    // This event is still sent, but a marker about too many events goes out ahead of it.
    // refreshSession then starts a new session and a new count, so the last event has no marker.
    tracker->logEvent("e");
    tracker->refreshSession();
    tracker->logEvent("e");
    EXPECT_THAT(phone.takeCalls(),
        ElementsAre(R"(logEvent["Too many events in one session",[],[]])", R"(logEvent["e",[],[]])", "stopSession",
            StartsWith("startSession"), R"(logEvent["e",[],[]])"));
}

TEST_P(SmallServicesTest, AnalyticsDropWhatBreaksTheServicesLimits)
{
    auto& phone = script(analytics::ID);
    const auto tracker = make<FlurryTracker>();
    // Twelve properties go in and nine come out: the empty value, the value of 255 characters and
    // "j" are missing. The numbers are sent as text, so 4.0 becomes "4".
    Json properties = { { "empty", "" }, { "long", std::string(255, 'v') } };
    for (char key = 'a'; key <= 'j'; ++key)
        properties[std::string(1, key)] = 4.0;

    // Names of 0 and 255 characters are refused and one of 254 passes. The user info with 0 is
    // dropped too, so only two of these five calls reach the phone.
    tracker->logEvent("");
    tracker->logEvent(std::string(255, 'n'));
    tracker->setUserInfo(0, "female");
    tracker->logEvent(std::string(254, 'n'), properties);
    tracker->setUserInfo(30, "other");
    EXPECT_THAT(phone.takeCalls(),
        ElementsAre(EndsWith(R"(n",["a","b","c","d","e","f","g","h","i"],["4","4","4","4","4","4","4","4","4"]])"),
            R"(setUserInfo[30,"m"])"));

    tracker->initialize("IOSKEY", "ANDROIDKEY");
    phone.takeCalls();
    const std::string name(255, 't');
    tracker->startTimedEvent(name);
    tracker->stopTimedEvent(name);
    tracker->logEvent(name);
    EXPECT_THAT(phone.takeCalls(), IsEmpty());
    // The parentheses join the pointer to the string first; without them two character pointers
    // would be added, which does not compile. The text of each refusal names the call that was
    // dropped.
    for (const auto* refusal : { "Couldn't start timed event ", "Couldn't stop timed event ", "Couldn't log event " })
        EXPECT_EQ(countLogged("[Flurry] " + (refusal + name) + " (too long)"), 1) << refusal;
}

TEST_P(SmallServicesTest, DeviceIdsAreAwaitedForFiveSecondsAndStillTakenLater)
{
    auto& phone = script(deviceId::ID, { deviceId::GET_ID, deviceId::GET_VENDOR_ID, deviceId::GET_ADVERTISING_ID });
    // The two delays lie on either side of the limit: at 4999 the last answer is in time, at 5000
    // the wait is already over.
    for (const double delay : { 4999, 5000 }) {
        const auto provider = make<DeviceIdProvider>();
        const auto known = provider->initialize();
        // The three queries are answered oldest first: the id, then an unreadable vendor id, and
        // after the delay the advertising id.
        phone.answer("id");
        phone.answerText("{garbled");
        wait(delay);
        phone.answer("ad");

        EXPECT_EQ(known.hasSucceeded(), delay < 5000);
        // The outcome of the first wait is kept: asking again after a timeout still fails, even
        // though the late answer has arrived and getIDFA returns it.
        EXPECT_EQ(provider->initialize().hasFailed(), delay == 5000);
        // The unreadable answer leaves an empty text but counts as an answer; otherwise the round
        // with 4999 could not succeed.
        EXPECT_THAT(
            (std::vector { provider->getID(), provider->getIDFV(), provider->getIDFA() }), ElementsAre("id", "", "ad"));
    }
    EXPECT_EQ(phone.takeCalls().front(), R"(getID["net.quibbleware"])");
}

TEST_P(SmallServicesTest, SharedCredentialsAreWrittenOnceUntilRemoved)
{
    auto& store = script(sharedStore::SINGLE_SIGN_ON_ID);
    const auto signOn = make<SingleSignOnManager>("free_inhouse");
    EXPECT_EQ(store.contextType, "Q3VN7BXL2R.com.corvantis");
    signOn->setLoginCredentials("1");
    // Dropped although its value differs from the first. Only a removal lets the next value be
    // written, as "3" shows.
    signOn->setLoginCredentials("2");
    signOn->removeLoginCredentials();
    signOn->setLoginCredentials("3");
    EXPECT_THAT(store.takeCalls(),
        ElementsAre(R"(setValueForKey["SSO","1"])", R"(removeValueForKey["SSO"])", R"(setValueForKey["SSO","3"])"));
}

TEST_P(SmallServicesTest, AShareSheetGetsEachTargetsWordingAndAnswersTheLatestCallerOnce)
{
    auto& phone = script(share::ID);
    const auto manager = make<NativeShareManager>();
    // Writes the target's own type into its body, so the recorded call shows which target received
    // which wording.
    const auto byType = [](SharedImageData& data) { data.body = data.type(); };
    std::vector<std::string> heard;
    // The name is captured by value, because the parameter is gone by the time the returned
    // callback runs.
    const auto note = [&](std::string who) { return [&heard, who](const auto& type) { heard.push_back(who + type); }; };

    manager->shareText("unused", byType, note("text "));
    manager->shareUrl("https://x/a.jpeg", "unused", byType, note("url "));
    // This sharer changes nothing, so the description itself becomes the default text. The bitmap
    // travels as binary data and is recorded as a marker.
    manager->shareBitmapData(
        make<BitmapData>(1, 1), "Described", [](SharedImageData&) {}, note("picture "));
    EXPECT_THAT(phone.takeCalls(),
        ElementsAre(
            R"(showShare[{"hasDefaultLink":false,"facebookText":"","defaultText":"Email","twitterText":"Twitter"}])",
            EndsWith(R"("facebookLink":"","twitterText":"Twitter","pinterestImageLink":"https://x/a.jpeg"}])"),
            testing::ContainsRegex(R"("defaultText":"Described".*,"<picture>",null,".*/play"\]$)")));

    // The unknown code is ignored, the first success goes to the picture's caller and the second
    // finds no one left. The text and url callers were replaced by later shares and hear nothing.
    for (const auto* code : { "UNKNOWN", share::SUCCESS, share::SUCCESS })
        phone.send(code, "mail");
    EXPECT_THAT(heard, ElementsAre("picture mail"));
}

TEST_P(SmallServicesTest, DiscoveryMayBeStoppedByThePeerThatItFinds)
{
    auto& phone = script(nearby::ID);
    const auto discovery = make<MobileLocalDiscovery>();
    std::vector<std::string> found;
    discovery->startDiscovery("service", "me");
    // No callback is set yet, and this peer is not kept for later: it is missing from the list
    // below.
    phone.send(nearby::FOUND_PEER, "unheard");
    // The callback still uses its prefix after stopping the discovery. Forty characters are more
    // than common strings hold without allocating, so if stopDiscovery destroyed the running
    // callback, the next line would read freed memory.
    discovery->setFoundPeerCallback([&, prefix = std::string(40, '-')](const std::string& peer) {
        discovery->stopDiscovery();
        found.push_back(prefix + peer);
    });
    phone.send(nearby::FOUND_PEER, "bob");
    // Discovery has stopped by now, so this peer is not passed on.
    phone.send(nearby::FOUND_PEER, "late");

    EXPECT_THAT(found, ElementsAre(EndsWith("bob")));
    EXPECT_THAT(phone.takeCalls(), ElementsAre(R"(startDiscovery["service","me"])", "stopDiscovery"));
}

TEST_P(SmallServicesTest, AnAppOpensByItsSchemeOrElseInTheStore)
{
    auto& phone = script(capabilities::ID);
    // canOpenURL has no result yet, so the app counts as not installed and its store page is
    // opened.
    MobileAppsUtil::launchPlus();
    EXPECT_THAT(phone.takeCalls().back(),
        EndsWith(isAndroid() ? R"(/store/apps/details?id=com.kiv.ombrixPlus"])" : R"(/app/id500000002"])"));

    phone.results[capabilities::CAN_OPEN_URL] = true;
    std::vector<std::string> opened;
    DeviceCapabilities::instance().urlOpened.add(
        this, [&](const OpenURLEvent& event) { opened.push_back(event.type + " " + event.openType); });
    // The scheme alone is tested first. The path then follows it without its leading slash, so
    // "/profile/me" ends up as profile/me behind the two slashes.
    MobileAppsUtil::launchParlendo("/profile/me");
    EXPECT_THAT(phone.takeCalls(), ElementsAre(R"(canOpenURL["parlendo://"])", R"(openURL["parlendo://profile/me"])"));
    phone.send(capabilities::URL_OPENED, OpenURLEvent::TO_APP);
    EXPECT_THAT(opened, ElementsAre("OpenUrlSuccess APP"));

    // Opening another application by its scheme is passed on by iOS only; Android sends no call.
    DeviceCapabilities::instance().openExternalApplication({ "x://" });
    EXPECT_EQ(phone.takeCalls().empty(), isAndroid());
}

TEST_F(DeviceServiceTest, OffThePhonesOnlyTheLoggingSwitchReachesAnExtension)
{
    auto& phone = script(capabilities::ID);
    // Just the manufacturer differs from an iPhone, and that is enough for the device not to count
    // as a phone.
    auto desktop = iphone();
    desktop.manufacturer = "Desktop";
    restartOn(desktop);

    // The address is only logged, without its leading slash, and no call reaches the extension.
    // The warning below likewise goes to the game's own log, with its parts joined by a dash.
    MobileAppsUtil::launchCubrana("/level");
    DeviceCapabilities::instance().nativeLogger().warn("tag", { "a", "b" });
    // Sent before logging is switched on, so it leaves no line; the same code is logged once
    // setLogging has been called.
    phone.send(LOGGING, "unheard");
    DeviceCapabilities::instance().setLogging(true);
    phone.send(LOGGING, "heard");

    EXPECT_THAT(phone.takeCalls(), ElementsAre("setLogging[true]"));
    EXPECT_THAT(std::span(log).last(3),
        ElementsAre(EndsWith("Opening url level"), "[NativeLogger][Warn][tag]: a - b", "[DeviceCapabilities] heard"));
}

TEST_F(DeviceServiceTest, TheKeyboardIsGuessedUntilAMeasureFitsTheScreen)
{
    auto& phone = script(keyboard::ID);
    // Asks for the instance on every call, so the helper can be used again after each restart.
    const auto height = [] { return KeyboardManager::instance().getKeyboardRect().height; };
    // Reports a keyboard that ends at the bottom edge of the screen: 100 pixels on a screen of
    // 1000 put its top at 900. The screen height is read when the helper runs, so it fits the
    // device set by the latest restart.
    const auto measure = [&](int pixels) {
        phone.results = { { keyboard::GET_HEIGHT, pixels }, { keyboard::GET_TOP, device.screenHeight - pixels } };
        KeyboardManager::instance().saveKeyboardRectToMemory();
    };
    const auto restartWith = [&](DeviceFacts facts, int screenHeight) {
        facts.screenHeight = screenHeight;
        restartOn(facts);
    };
    EXPECT_EQ(height(), 432);
    restartWith(iphone(), 960);
    // After these restarts the guess is 35 percent of the screen height: 960 gives 336, 1000 gives
    // 350 and 800 gives 280.
    EXPECT_DOUBLE_EQ(height(), 336);

    restartWith(android(), 1000);
    // A stored size that cannot be read must be passed over, so the guess still applies below.
    Kiv::storage().storeBytes("keyboardSizeObject", "garbled");
    // On a screen of 1000 pixels a height of 99 is refused and nothing is saved, while 100 is
    // accepted.
    measure(99);
    EXPECT_FALSE(KeyboardManager::instance().hasSavedKeyboardSize());
    EXPECT_DOUBLE_EQ(height(), 350);
    measure(100);
    restart();
    EXPECT_EQ(height(), 100);
    // The saved 100 belongs to a screen of 1000 pixels. With a height of 800 it no longer fits, so
    // the guess takes over again.
    restartWith(android(), 800);
    EXPECT_DOUBLE_EQ(height(), 280);
}

}

}

/*
 * Exercises the app's managers and the login library with the phone's extensions plugged in behind
 * them. Calls go through the same classes the game uses, and the results are read where they end
 * up: files in the profile's folder, addresses handed to WebBrowser, or sprites on the stage's
 * native layer. ExtensionsTest covers single services within one app, while SingleSignOnTest
 * reinstalls one edition after another on the same phone. Both provide the extensions anew while a
 * start is being set up, so a changed device or setting takes effect at the next restart.
 */
#include "platform/Extensions.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/login/KivPotentialAccount.h"
#include "kivsdk/services/login/LoginService.h"
#include "managers/DeviceIdProvider.h"
#include "managers/FlurryTracker.h"
#include "managers/MobileDeviceCapabilities.h"
#include "managers/MobileNetworkInfo.h"
#include "managers/NativePopUpManager.h"
#include "managers/SingleSignOnManager.h"
#include "managers/WatchManager.h"
#include "nativeExtensions/DeviceCapabilities.h"
#include "phone/WebBrowser.h"
#include "phone/extensions/AlertExtension.h"
#include "phone/extensions/PhoneExtensions.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/LibraryTest.h"
#include "support/StageTest.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A missing file reads as "", so a check that some text is absent also needs one that the content
// is not empty.
std::string profileFile(const std::string& name)
{
    return files::read(Device::instance().profileDirectory() / name).value_or("");
}

/// The app's own services, with the phone's extensions behind them.
class ExtensionsTest : public StageTest {
protected:
    void installServices(Scope& scope) override
    {
        StageTest::installServices(scope);
        for (const auto& [service, value] : phoneServices.items())
            Settings::instance().set("services." + service, value);
        // Comes after the overrides, so that the extensions find the settings of this test when
        // they are provided.
        providePhoneExtensions();
    }

    /// Laid over the settings' "services" at each restart.
    Json phoneServices = Json::object();

    std::vector<std::string> deviceIds()
    {
        // A new provider each time, so that equal ids after a restart come from what was stored
        // and not from the memory of an earlier object.
        const auto provider = make<DeviceIdProvider>();
        await(provider->initialize());
        return { provider->getID(), provider->getIDFV(), provider->getIDFA() };
    }
};

TEST_F(ExtensionsTest, DeviceIdsBelongToTheProfile)
{
    const auto ids = deviceIds();
    EXPECT_THAT(ids[2], testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    restart();
    EXPECT_EQ(deviceIds(), ids);

    device = android();
    switchProfile("other");
    // Another profile gets other ids, and on Android the vendor id, second in the list, is empty.
    EXPECT_THAT(deviceIds(), ElementsAre(Not(ids[0]), "", Not(ids[2])));
}

TEST_F(ExtensionsTest, TheNetworkFollowsTheDevicesSwitch)
{
    const auto network = make<MobileNetworkInfo>();
    int changes = 0;
    network->networkChanged().add(this, [&] { ++changes; });
    EXPECT_TRUE(network->isConnected() && network->isOnWifi());

    Device::instance().setOnline(false);
    // Repeating the same state is no change, so one notification is expected for the two calls.
    Device::instance().setOnline(false);
    settle();
    EXPECT_FALSE(network->isConnected() || network->isOnWifi());
    EXPECT_EQ(changes, 1);
}

TEST_F(ExtensionsTest, OnlyWebAndMailAddressesReachTheBrowser)
{
    std::vector<std::string> opened;
    WebBrowser::instance().opened.add(this, [&](const std::string& address) { opened.push_back(address); });
    const auto capabilities = make<MobileDeviceCapabilities>();
    // The scheme is matched without regard to case, and a leading space is enough to be refused.
    // The first address has to be one that opens, because back() is called on the list from the
    // first round on.
    for (const auto* address :
        { "HTTPS://a.example", "file:///etc/passwd", "parlendo://", "/bin/sh", " http://a", "mailto:%20?body=x", "" }) {
        capabilities->openURL(address);
        // The two methods must agree: canOpenURL is true exactly when openURL has just added this
        // address. This works because no refused address equals the last one opened.
        EXPECT_EQ(capabilities->canOpenURL(address), opened.back() == address) << address;
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example", "mailto:%20?body=x"));
    EXPECT_EQ(capabilities->getOSVersion(), "8.1.2");
}

TEST_F(ExtensionsTest, TheRatingPageIsTheAppsPageInThePhonesStore)
{
    std::vector<std::string> opened;
    const auto rate = [&] {
        // Added on each call, since the restart in between sets the services up again. Exactly two
        // addresses are expected below, so the earlier listener must not still be firing.
        WebBrowser::instance().opened.add(this, [&](const std::string& address) { opened.push_back(address); });
        make<MobileDeviceCapabilities>()->redirecToRating("500000001", "com.kiv.ombrix");
    };
    rate();
    device = android();
    restart();
    rate();
    const auto& settings = Settings::instance();
    EXPECT_THAT(opened,
        ElementsAre(settings.text("stores.ios") + "/app/id500000001",
            settings.text("stores.android") + "/store/apps/details?id=com.kiv.ombrix"));
}

TEST_F(ExtensionsTest, TheGamesSocialPagesOpenOnTheLocalServer)
{
    std::vector<std::string> opened;
    WebBrowser::instance().opened.add(this, [&](const std::string& address) { opened.push_back(address); });
    DeviceCapabilities::instance().redirectToPageId("2000000000000001");
    DeviceCapabilities::instance().redirectToTwitterAccount("Play Ombrix");
    const auto pages = Settings::instance().text("links.socialPages");
    // The account name is percent-encoded, its space becoming %20.
    EXPECT_THAT(opened, ElementsAre(pages + "/page/2000000000000001", pages + "/account/Play%20Ombrix"));
}

TEST_F(ExtensionsTest, TheAlbumKeepsEveryPictureAndReportsOnlyThoseSaved)
{
    const auto capabilities = make<MobileDeviceCapabilities>();
    int saved = 0;
    // The null picture in the middle must neither report a success nor use up a number: the
    // picture after it becomes photo-0002.
    for (const auto& picture : { make<BitmapData>(3, 2), Ref<BitmapData>(), make<BitmapData>(5, 2) })
        capabilities->saveOnDisk(picture, [&] { ++saved; });
    settle();

    ASSERT_EQ(saved, 2);
    EXPECT_EQ(BitmapData::decode(profileFile("album/photo-0001.png"))->width(), 3);
    EXPECT_EQ(BitmapData::decode(profileFile("album/photo-0002.png"))->width(), 5);
}

TEST_F(ExtensionsTest, AnalyticsAreAppendedWithoutTheKey)
{
    for (const auto* event : { "first", "second" }) {
        // Each event is logged in a run of its own, so finding both in the file shows that the
        // second run appended to it.
        restart();
        ASSERT_TRUE(files::makeFolder(Device::instance().profileDirectory()));
        const auto tracker = make<FlurryTracker>();
        // Both arguments carry the same word, so that one search of the file finds either of them.
        tracker->initialize("SECRET", "SECRET");
        tracker->logEvent(event, { { "score", 7 } });
    }
    // Parameters are written as two parallel lists, names and values, with the number 7 turned
    // into text.
    EXPECT_THAT(profileFile("analytics.jsonl"),
        testing::AllOf(HasSubstr(R"(["first",["score"],["7"]])"), HasSubstr("second"), Not(HasSubstr("SECRET"))));
}

TEST_F(ExtensionsTest, TheAlertTakesTouchesAndKeysUntilItIsClosed)
{
    int leaks = 0;
    // These listeners stand for the game beneath the alert; any click or key press that gets past
    // it is counted as a leak.
    stage().on(TouchEvent::CLICK, this, [&] { ++leaks; });
    stage().on(KeyEvent::DOWN, this, [&] { ++leaks; });
    const auto isShown = [] { return stage().nativeLayer().findChild(AlertExtension::NAME) != nullptr; };
    const auto popUps = make<NativePopUpManager>();

    popUps->showPopUp("");
    // A tap outside the button is swallowed and leaves the alert open.
    tap({ 10, 10 });
    ASSERT_TRUE(isShown());
    tap(*stage().nativeLayer().child("alert.panel.button"));
    EXPECT_FALSE(isShown());

    popUps->showPopUp("");
    stage().keyDown(Key::Back);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(leaks, 0);
}

TEST_F(ExtensionsTest, EachOutsideServiceCanBeSwitchedOffInTheSettings)
{
    const std::pair<const char*, const char*> services[] = {
        { "advertising", extension::ads::ID },
        { "backgroundFetch", extension::backgroundFetch::ID },
        { "gameServices", extension::games::IOS_ID },
        { "nearby", extension::nearby::ID },
        { "notifications", extension::push::ID },
        { "share", extension::share::ID },
        { "social", extension::social::ID },
    };
    for (const auto& [service, id] : services) {
        // Checked before anything is switched off, so that a missing context further down is due
        // to the setting. The entries changed here have no effect until the restart.
        EXPECT_TRUE(Bridge::instance().createContext(id)) << service;
        phoneServices[service] = false;
    }
    // Only the boolean false switches a service off. This text replaces the false set in the loop,
    // so share is the one service still expected to be there.
    phoneServices["share"] = "no";
    restart();
    for (const auto& [service, id] : services)
        EXPECT_EQ(Bridge::instance().createContext(id) == nullptr, service != std::string("share")) << service;
}

TEST_F(ExtensionsTest, TheWatchReadsTheSealedTokenUntilItIsCleared)
{
    // Asks the shared store directly instead of going through WatchManager, as another reader of
    // the same group would.
    const auto readAsWatch = [this] {
        NativeExtension store(extension::sharedStore::APP_GROUP_ID, WatchManager::APP_GROUP);
        return await(store.ask(extension::sharedStore::GET_VALUE, WatchManager::AUTH_TOKEN_KEY));
    };
    WatchManager::instance().setAuthToken("secret-token");
    restart();
    EXPECT_EQ(readAsWatch(), "secret-token");
    // Not("") matters here: a missing file would otherwise pass as one without the token.
    EXPECT_THAT(profileFile(std::string("keychain/") + WatchManager::APP_GROUP + ".sealed"),
        testing::AllOf(Not(""), Not(HasSubstr("secret-token"))));

    WatchManager::instance().setAuthToken("");
    // An empty token removes the entry, so the store answers null and not an empty string.
    EXPECT_EQ(readAsWatch(), nullptr);
}

/// The library of one edition after another, on one phone.
class SingleSignOnTest : public LibraryTest {
protected:
    Kiv::Options libraryOptions() const override
    {
        providePhoneExtensions();
        auto options = LibraryTest::libraryOptions();
        // The library and the sign-on manager must get the same build kind. It is read anew at
        // each start, which is how install switches editions.
        options.clientType = _buildKind;
        options.natives->setSingleSignOn(make<SingleSignOnManager>(_buildKind));
        return options;
    }

    /// With nothing of its own stored, as after an installation.
    void install(std::string buildKind)
    {
        // The kind is set before the restart because libraryOptions reads it then. Storage and
        // cache are emptied in between, so a login found afterwards must have been kept elsewhere
        // on the phone.
        _buildKind = std::move(buildKind);
        std::filesystem::remove_all(Device::instance().storageDirectory());
        std::filesystem::remove_all(Device::instance().cacheDirectory());
        restart();
    }

    std::string sharedUserId()
    {
        // The callback holds a copy of the trigger, and completing the copy also completes the one
        // awaited here. Credentials that do not parse give an empty id.
        const TriggerFuture<std::string> credentials;
        Kiv::natives().singleSignOn()->getLoginCredentials([=](const auto& text) { credentials.complete(text); });
        return textAt(parseJson(await(credentials)).value_or(Json()), "userId");
    }

private:
    std::string _buildKind = "free_prod";
};

TEST_F(SingleSignOnTest, TheOtherEditionFindsTheLoginUntilLogOut)
{
    const auto ada = signUpHere("ada");
    // An in-house build does not see the login made in a production build, whereas the production
    // build installed next does.
    install("premium_inhouse");
    EXPECT_EQ(sharedUserId(), "");

    install("premium_prod");
    // The login is merely offered: nobody is signed in until loginWithSSO is called with the
    // account found.
    ASSERT_FALSE(Kiv::me());
    EXPECT_EQ(sharedUserId(), ada.id);
    const auto accounts = await(Kiv::loginService().getPotentialAccounts());
    ASSERT_EQ(accounts.size(), 1u);
    await(Kiv::loginService().loginWithSSO(*accounts.front()));
    EXPECT_EQ(Kiv::me()->id(), ada.id);

    await(Kiv::loginService().logOut());
    install("free_prod");
    EXPECT_EQ(sharedUserId(), "");
}

TEST_F(SingleSignOnTest, AndroidHasNone)
{
    device = android();
    restart();
    signUpHere("ada");
    EXPECT_FALSE(Kiv::natives().singleSignOn()->isSupported());
    // Even where sign-on is unsupported the callback has to be called, or the wait inside
    // sharedUserId would not end.
    EXPECT_EQ(sharedUserId(), "");
}

}

}

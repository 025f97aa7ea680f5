/*
 * Starts the game in two stages. First the stage is prepared and a frame listener waits for the
 * app to load; then the device services are made, the Kiv library is configured with them, and the
 * game is set up with both. After that the app only passes things on: invocations, music and
 * notifications as it comes and goes, orientation changes, log-ins for the watch, and uncaught
 * errors. The services hang together through shared objects, so the order in which they are made
 * and handed over matters.
 */
#include "app/Ombrix.h"

#include "app/BuildInfo.h"
#include "app/GameScreens.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/login/LoginService.h"
#include "logic/DeviceUtil.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/constant/GameConstants.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "managers/BackgroundFetchManager.h"
#include "managers/DeviceIdProvider.h"
#include "managers/FacebookMobile.h"
#include "managers/FlurryTracker.h"
#include "managers/GameCenterManager.h"
#include "managers/MobileAdManager.h"
#include "managers/MobileDeviceCapabilities.h"
#include "managers/MobileDeviceUtil.h"
#include "managers/MobileLocalDiscovery.h"
#include "managers/MobileNetworkInfo.h"
#include "managers/NativePopUpManager.h"
#include "managers/NativeShareManager.h"
#include "managers/PushNotificationManager.h"
#include "managers/SingleSignOnManager.h"
#include "managers/StorageManager.h"
#include "managers/WatchManager.h"
#include "platform/Application.h"
#include "platform/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "ui/toolkit/MockupTextfield.h"

namespace ombrix {

namespace {

struct DeviceServices {
    Ref<KivNativeServices> library;
    Ref<GameNativeServices> game;
};

// Makes two sets of services, one for the library and one for the game. Storage, network
// information and device capabilities are single objects that both sets share.
DeviceServices makeDeviceServices(const BuildInfo& build)
{
    const auto storage = std::make_shared<StorageManager>();
    const auto library = std::make_shared<KivNativeServices>(KivNativeServices::Slots { .storage = storage });
    library->setFacebook(make<FacebookMobile>());
    library->setDeviceUtil(make<MobileDeviceUtil>());
    library->setNetworkInfo(make<MobileNetworkInfo>());
    library->setDeviceIDProvider(make<DeviceIdProvider>());
    library->setSingleSignOn(make<SingleSignOnManager>(build.kind));

    const auto game = std::make_shared<GameNativeServices>();
    game->pushNotification = make<PushNotificationManager>(GameConstants::ANDROID_PUSH_NOTIF_KEY());
    game->tracker = make<FlurryTracker>();
    game->nativePopUp = make<NativePopUpManager>();
    game->capabilities = make<MobileDeviceCapabilities>();
    // Read back from the library, so this has to come after its setter above.
    game->networkInfo = library->networkInfo();
    game->storage = storage;
    game->localDiscovery = make<MobileLocalDiscovery>();
    game->nativeShare = make<NativeShareManager>();
    game->adManager = make<MobileAdManager>();

    library->setDeviceCapabilities(game->capabilities);
    return { library, game };
}

/// Android's advertisers want the device's identifiers, but do without.
void startAdvertising(const DeviceServices& services)
{
    // The callback holds the ad manager itself, as the identifiers may arrive after this function
    // has returned.
    const auto start = [ads = services.game->adManager] { ads->initialize(); };
    // A result callback runs after a failure too, so the advertisements start even when the
    // identifiers cannot be had.
    if (DeviceUtil::isAndroid())
        services.library->deviceIDProvider()->initialize().onResult(start);
    else
        start();
}

// The reason goes only to the log. An empty token is what logging out passes.
void shareTokenWithWatch(std::string_view reason, const std::string& authToken)
{
    Logger::info(reason);
    WatchManager::instance().setAuthToken(authToken);
}

}

void Ombrix::init()
{
    refreshOrientation();
    Stage::instance().setColor(UIUtils::DEFAULT_STAGE_COLOR);
    FrameRateUtil::startGame();
    MockupTextfield::selectDeviceFont();
    Stage::instance().on(Event::FRAME, this, &Ombrix::frameHandler);
}

// Runs at launch and again when the game starts, so that the game is set up with the stage's size
// as it is after loading.
void Ombrix::refreshOrientation()
{
    auto& stage = Stage::instance();
    stage.on(OrientationEvent::CHANGING, this, &Ombrix::onOrientationChanging);
    UIUtils::setCurrentHeight(stage.stageHeight());
    UIUtils::setCurrentWidth(stage.stageWidth());
    Logger::info("device screen (WxH)", fmt::format("{}x{}", stage.stageWidth(), stage.stageHeight()));
}

void Ombrix::frameHandler()
{
    const auto [bytesLoaded, bytesTotal] = Application::instance().loadProgress();
    // With 50 of 200 bytes the share is 25 and the next frame asks again; 200 of 200 gives 100 and
    // starts the game.
    if (std::round(100 * bytesLoaded / bytesTotal) >= 100) {
        // The listener goes first, or each further frame would start the game again.
        Stage::instance().off(Event::FRAME, this, &Ombrix::frameHandler);
        startGame();
    }
}

void Ombrix::startGame()
{
    auto& game = Game::instance();
    const auto build = BuildInfo::of(Application::instance().descriptor());
    const auto services = makeDeviceServices(build);
    // Notifications are not displayed while the app is in front. On Android this is switched back
    // and forth as the app leaves and returns.
    services.game->pushNotification->disableNotificationDisplay(true);
    refreshOrientation();

    const auto startUp = Kiv::config({
        .appId = GameConstants::APP_ID,
        .clientType = build.kind,
        .clientVersion = build.version,
        .environment = build.environment,
        .natives = services.library,
    });
    // The start-up, the screens and the services must all exist by now. What follows reaches into
    // the game or the library, so it comes after.
    game.setup(startUp, make<GameScreens>(Stage::instance()), services.game, build.isPremium);
    followLifeCycle();

    SoundMixer::instance().setPlaybackMode(AudioPlaybackMode::Ambient);
    services.game->nativeShare->initPinterest(GameConstants::PINTEREST_API_KEY());
    startAdvertising(services);
    // Called only for its effect, which is to bring the singleton to life.
    GameCenterManager::instance();
    // Filled in only after the setup, which therefore must not count on finding it.
    services.game->backgroundFetch = make<BackgroundFetchManager>();
    // Builds for "dev" and "inhouse" run against stage, so they report uncaught errors here; a
    // "prod" build does not.
    if (Kiv::environment() == Kiv::ENVIRONMENT_STAGE)
        EventLoop::instance().uncaughtError.add(this, &Ombrix::uncaughtErrorHandler);
    keepWatchInStep();
}

void Ombrix::followLifeCycle()
{
    auto& application = Application::instance();
    application.onInvoke(this, &Ombrix::onInvokeReceived);
    // Elsewhere nothing here stops the music or switches the notifications when the app leaves the
    // front.
    if (DeviceUtil::isAndroid()) {
        application.activated.add(this, &Ombrix::checkBackgroundMusic);
        application.deactivated.add(this, &Ombrix::stopBackgroundMusic);
    }
}

// Covers the three moments at which the token can differ from the watch's: the launch, a log-in
// and a log-out. It needs the login service, so it runs after the library is configured.
void Ombrix::keepWatchInStep()
{
    auto& login = Kiv::loginService();
    // The answer itself is not looked at: whatever it is, the token held at that moment is passed
    // on.
    login.isUserLoggedIn().onResult(
        [] { shareTokenWithWatch("refreshing authToken in app group store", Kiv::authToken()); });
    login.loggedIn.add(this, [] { shareTokenWithWatch("setting new authToken in app group store", Kiv::authToken()); });
    login.loggedOut.add(this, [] { shareTokenWithWatch("removing authToken from app group store", ""); });
}

void Ombrix::onOrientationChanging(OrientationEvent& event)
{
    Logger::info("onOrientationChanging");
    // Preventing the default refuses the turn. Android refuses every one; other platforms refuse
    // only those that would end on either side, and let the upright and upside-down ones through.
    const auto after = event.afterOrientation();
    if (DeviceUtil::isAndroid() || after == Orientation::RotatedLeft || after == Orientation::RotatedRight)
        event.preventDefault();
}

void Ombrix::onInvokeReceived(const std::vector<std::string>& arguments)
{
    Game::instance().onLaunchedWithArguments(arguments);
}

// Runs when the app comes to the front. Besides the music it turns off the display of
// notifications, which its counterpart below turns on again; the two must stay mirror images.
void Ombrix::checkBackgroundMusic()
{
    SoundManager::instance().resumeBackgroundMusic();
    Game::instance().natives().pushNotification->disableNotificationDisplay(true);
}

void Ombrix::stopBackgroundMusic()
{
    SoundManager::instance().stopBackgroundMusic();
    Game::instance().natives().pushNotification->disableNotificationDisplay(false);
}

void Ombrix::uncaughtErrorHandler(const std::string& message)
{
    // Only the message is known here, so the other fields of the error keep their defaults.
    Logger::uncaughtError({ .message = message }, Kiv::natives().deviceCapabilities().get());
}

}

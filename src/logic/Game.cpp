/*
 * Connects the game to its screens, device services and configuration. Construction prepares
 * fonts, texts and the display helper; setup() then stores what it is given, chooses the
 * configuration and starts the services. The accessors share one guard that throws while their
 * holder is empty. The player's session is checked once the start-up future succeeds, and later
 * launches refresh it.
 */
#include "logic/Game.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/utils/ReflectUtils.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/SettingsController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/model/NotificationNewBadges.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/presentation/DisplayDevice.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/proxy/UserProxy.h"
#include "platform/symbols/EmbeddedFonts.h"

namespace ombrix {

namespace {

// Takes an optional as well as a Ref, since it needs only a test and a dereference. The result
// refers to what the holder owns, so it must not be kept beyond the holder's reset.
auto& afterSetup(auto& holder)
{
    if (!holder)
        throw std::logic_error("call Game::setup before using the game.");
    return *holder;
}

/// The display helpers' questions, answered by the device services that setup() brings.
class NativeDisplayDevice final : public DisplayDevice {
public:
    bool isConnected() const override { return natives().networkInfo->isConnected(); }

    double bannerHeight() const override
    {
        const auto& ads = natives().adManager;
        return ads ? ads->bannerHeight() : 0;
    }

    bool hasFacebookSession() const override
    {
        // The social network comes from the library's services and not from the game's, so this
        // answer does not depend on setup() having filled `_natives`.
        const auto& facebook = Kiv::natives().facebook();
        return facebook && facebook->isFacebookSupported() && facebook->isLogIn();
    }

    bool hasTwitterEnabled() const override { return natives().capabilities->hasTwitterEnabled(); }
    bool hasSmsEnabled() const override { return natives().capabilities->hasSmsEnabled(); }
    bool hasInstagramEnabled() const override { return natives().capabilities->hasInstagramEnabled(); }

    bool hasPinterest() const override
    {
        const auto& pinterest = natives().pinterest;
        return pinterest && pinterest->isSupported();
    }

private:
    // This goes through the guarded accessor, so the questions that use it throw before setup().
    static GameNativeServices& natives() { return Game::instance().natives(); }
};

}

void Game::init()
{
    ReflectUtils::registerKinds<SouvenirProgress, NotificationNewBadges>();
    initFonts();
    TranslationManager::initialize(SettingsController::instance().getCurrentLanguageId());
    Scope::current().install<NativeDisplayDevice>();
}

// After this, screenManager() throws again as it did before setup().
void Game::scopeWillEnd()
{
    // Screens use the other singletons as they close.
    _screenManager.reset();
}

const GameConfig& Game::config()
{
    return afterSetup(instance()._config);
}

IScreenManager& Game::screenManager() const
{
    return afterSetup(_screenManager);
}

GameNativeServices& Game::natives() const
{
    return afterSetup(_natives);
}

IOBFacebook& Game::facebook()
{
    // The cast to a reference throws std::bad_cast if the library holds a network that is not an
    // IOBFacebook, so that one must be in place before setup() starts the services.
    return dynamic_cast<IOBFacebook&>(afterSetup(Kiv::natives().facebook()));
}

void Game::setup(const Future<Ref<KivMe>>& startUp, Ref<IScreenManager> screenManager, Ref<GameNativeServices> natives,
    bool isPremium)
{
    _screenManager = std::move(screenManager);
    _natives = std::move(natives);
    _config
        = GameConfig::choose(Kiv::environment(), isPremium ? GameConfig::Edition::Premium : GameConfig::Edition::Free);
    // This reads both `_natives` and `_config`, so it has to follow their assignment.
    startNativeServices();
    startUp.onSuccess([] { SessionController::instance().checkUserStateAtStartup(); });
}

void Game::startNativeServices()
{
    // An empty suffix means that there is none to register. Otherwise it is registered before the
    // network is initialised.
    if (!_config->FACEBOOK_SUFFIX.empty())
        facebook().registerSuffix(_config->FACEBOOK_SUFFIX);
    facebook().initFacebook(_config->FACEBOOK_APP);
    // Push notifications may be missing from a build and are tested for. The tracker is required,
    // so it is used without a test.
    if (_natives->pushNotification)
        _natives->pushNotification->registerForPushNotifications();
    _natives->tracker->initialize(_config->IOS_FLURRY_KEY, _config->ANDROID_FLURRY_KEY);
}

void Game::onLaunchedWithArguments(std::vector<std::string> arguments)
{
    _launchArguments = std::move(arguments);
    // Without a player there is no session to refresh yet, and a player who is not registered is
    // left alone. The arguments are stored in either case.
    if (Kiv::me() && UserProxy::instance().isUserRegistered())
        SessionController::instance().refreshSession();
}

}

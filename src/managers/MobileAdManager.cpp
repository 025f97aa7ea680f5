/*
 * Loads and shows one banner and one interstitial, and schedules another attempt when a load
 * fails. initialize() has to come first, since it picks the ad unit ids with which both ads are
 * later made. A banner load is represented by a future that showBanner() hands to its callers, and
 * the banner's own signals complete or fail it. The two static signals announce the outcome to
 * everyone else.
 */
#include "managers/MobileAdManager.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "logic/DeviceUtil.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/InterstitialController.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/DebugOutput.h"
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/Timer.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

constexpr auto LOG_TAG = "MobileAdManager";
constexpr auto MOPUB_INTERMEDIATION_STORAGE_KEY = "MoPubIntermediationStorage.file";

/// In seconds, as the lines that log a failure say.
constexpr int DELAY_RETRY_LOADING_AD = 5;

/// Android measures in the pixels of a screen of this density.
constexpr double BASE_DPI = 160;
constexpr double MIN_TABLET_WIDTH = 728;

// Kept apart from the manager, so the static accessors work without an instance of it.
struct BannerSignals : Singleton<BannerSignals> {
    Signal<Ref<AdBanner>> shown;
    Signal<Ref<AdBanner>> failed;
};

void log(std::string_view details)
{
    Logger::info(LOG_TAG, details);
}

template<class Function>
void retryLater(MobileAdManager* manager, std::string_view failure, Function retry)
{
    log(failure);
    // The delay is passed in milliseconds: 5 * 1000 = 5000.
    callLater(manager, DELAY_RETRY_LOADING_AD * 1000, retry);
}

/// Of the banner and of the interstitial.
std::pair<std::string, std::string> unitsForThisDevice()
{
    using namespace GameConstants;
    if (DeviceUtil::isiOS()) {
        if (DeviceUtil::isiPad())
            return { MOPUB_IOS_TABLET_BANNER_ZONE_ID(), MOPUB_IOS_TABLET_INTERSTITIAL_ZONE_ID() };
        return { MOPUB_IOS_PHONE_BANNER_ZONE_ID(), MOPUB_IOS_PHONE_INTERSTITIAL_ZONE_ID() };
    }
    // Converts the width to units of 1/160 inch. A width of 1600 at 320 dpi gives 800, a tablet;
    // 1080 at 480 dpi gives 360, a phone.
    if (UIUtils::currentWidth() * BASE_DPI / Device::instance().facts().screenDpi >= MIN_TABLET_WIDTH)
        return { MOPUB_ANDROID_TABLET_BANNER_ZONE_ID(), MOPUB_ANDROID_TABLET_INTERSTITIAL_ZONE_ID() };
    return { MOPUB_ANDROID_PHONE_BANNER_ZONE_ID(), MOPUB_ANDROID_PHONE_INTERSTITIAL_ZONE_ID() };
}

void sendConversionPingOnce()
{
    // Only the existence of this entry counts; its text is not read here.
    if (Kiv::storage().exists(MOPUB_INTERMEDIATION_STORAGE_KEY))
        return;
    ServerCallManager::instance().setMoPubApplicationTracking(
        Game::config().ANDROID_APP_ID, Kiv::natives().deviceIDProvider()->getIDFA());
    Kiv::storage().storeText(MOPUB_INTERMEDIATION_STORAGE_KEY, "OK");
}

}

Signal<Ref<AdBanner>>& MobileAdManager::BANNER_SHOWN()
{
    return BannerSignals::instance().shown;
}

Signal<Ref<AdBanner>>& MobileAdManager::BANNER_FAILED()
{
    return BannerSignals::instance().failed;
}

MobileAdManager::MobileAdManager()
    : _network(extension::ads::ID)
{
}

void MobileAdManager::initialize()
{
    if (!isSupported())
        return;
    std::tie(_bannerUnitId, _interstitialUnitId) = unitsForThisDevice();
    if (DeviceUtil::isiOS())
        _network.call(extension::ads::SET_APPLICATION_TRACKING, Game::config().IOS_APP_ID);
    else
        sendConversionPingOnce();
    DebugOutput::write(fmt::format("setup ads {} {}", _bannerUnitId, _interstitialUnitId));
}

void MobileAdManager::loadBanner(bool forceNewBanner)
{
    // The future stays set after the load has ended, whether it succeeded or failed. Without
    // forceNewBanner this therefore starts only the first load, and later ones come from forced
    // calls such as the retry below.
    if (!isSupported() || (_bannerLoad && !forceNewBanner))
        return;
    // Must precede getBanner(), which would otherwise return the old banner.
    if (forceNewBanner)
        dropBanner();

    const auto previousLoad = std::exchange(_bannerLoad, TriggerFuture<Unit>());
    _bannerLoad->onError(this, [this] {
        retryLater(this, "Failed to load banner. Will retry in 5 seconds", [this] { loadBanner(true); });
        BANNER_FAILED().dispatch(nullptr);
    });
    // Success of this load also completes the one it replaces, so a showBanner() caller still
    // waiting on the earlier future gets its answer. Over several retries the loads form a chain.
    if (previousLoad)
        _bannerLoad->onSuccess([previousLoad] { previousLoad->complete(); });

    const auto banner = getBanner();
    banner->loaded.add(this, &MobileAdManager::onBannerLoaded);
    banner->loadingFailed.add(this, &MobileAdManager::onBannerFailed);
    log("Loading banner");
    banner->load();
    banner->setAutorefresh(false);
}

Future<Unit> MobileAdManager::showBanner()
{
    if (!isSupported())
        return Future<Unit>::failed();
    // Leaves _bannerLoad set in every case: either a load existed already or one is started now.
    loadBanner();
    return _bannerLoad->onSuccess(this, [this] {
        log("Showing banner");
        BANNER_SHOWN().dispatch(getBanner());
    });
}

void MobileAdManager::hideBanner()
{
    // A load implies a banner, because loadBanner() sets both and is the only caller of
    // dropBanner(). That is why _banner is used below without a check. The banner and its load are
    // kept for showing again.
    if (!_bannerLoad)
        return;
    log("Hiding banner");
    _banner->remove();
    _banner->setAutorefresh(false);
}

Ref<AdBanner> MobileAdManager::getBanner()
{
    if (!_banner)
        _banner = make<AdBanner>(_bannerUnitId);
    return _banner;
}

void MobileAdManager::dropBanner()
{
    // The member is cleared before the disposal, so getBanner() cannot hand out a disposed banner.
    if (const auto banner = std::exchange(_banner, nullptr))
        banner->dispose();
}

void MobileAdManager::onBannerLoaded()
{
    DebugOutput::write("ad loaded");
    // Each waiting showBanner() makes its own announcement through this future; the dispatch below
    // adds one more.
    _bannerLoad->complete();
    BANNER_SHOWN().dispatch(_banner);
}

void MobileAdManager::onBannerFailed()
{
    DebugOutput::write("ad failed");
    // Triggers the error handler set in loadBanner(), which schedules the retry.
    _bannerLoad->fail();
    BANNER_FAILED().dispatch(_banner);
}

void MobileAdManager::cacheInterstitialIfNecessary()
{
    // The retry runs these checks again, so the attempts end once the next interstitial is not to
    // show an ad or one is ready.
    if (!isSupported() || !InterstitialController::instance().isAdDisplayedOnNextInterstitial()
        || isInterstitialPreCached())
        return;
    if (!_interstitial)
        _interstitial = make<AdInterstitial>(_interstitialUnitId);
    log("Loading interstitial");
    _interstitial->load().onSuccess([] { log("Interstitial loaded"); }).onError(this, [this] {
        retryLater(this, "Failed to load interstitial. Will retry in 5 seconds",
            &MobileAdManager::cacheInterstitialIfNecessary);
    });
}

Future<Unit> MobileAdManager::showInterstitial()
{
    // A second call while the ad is up does not show it again; its caller just waits for the same
    // closing.
    if (_interstitial && _interstitial->isShowing())
        return _interstitial->closed();
    if (!isInterstitialPreCached()) {
        log("Intertitial not loaded yet, destroying it");
        // Dropping it makes the next cacheInterstitialIfNecessary() create a fresh one.
        _interstitial.reset();
        return Future<Unit>::failed();
    }
    log("Showing interstitial");
    return _interstitial->show().onSuccess(this, [this] {
        log("Interstitial closed");
        // A shown interstitial is not reused; with it gone, the next caching call loads another.
        _interstitial.reset();
    });
}

}

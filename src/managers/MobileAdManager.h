#pragma once

#include "logic/manager/IAdManager.h"
#include "nativeExtensions/AdBanner.h"
#include "nativeExtensions/AdInterstitial.h"

namespace ombrix {

/// Keeps one banner and one interstitial of the ad network. A load that fails is tried again every five seconds.
class MobileAdManager final : public Owner, public IAdManager {
public:
    /// The banner is ready to be shown. One load may be announced several times.
    static Signal<Ref<AdBanner>>& BANNER_SHOWN();
    /// Twice for each failed load: with null, then with the banner.
    static Signal<Ref<AdBanner>>& BANNER_FAILED();

    MobileAdManager();

    bool isSupported() const { return _network.isSupported(); }

    /// Chooses the ad units for this device, and tells the network of the installation.
    void initialize() override;
    /// The network is told nothing about the player.
    void setupUserInfo() override { }

    /// Starts a load unless there has been one; `forceNewBanner` replaces the banner and loads that.
    void loadBanner(bool forceNewBanner = false);
    /// It is for the caller to show() the banner once it has loaded.
    Future<Unit> showBanner() override;
    void hideBanner() override;
    double bannerHeight() const override { return _banner ? _banner->heightOnScreen() : 0; }
    /// Made on first use.
    Ref<AdBanner> getBanner();

    bool isInterstitialPreCached() const override { return _interstitial && _interstitial->isReady(); }
    void cacheInterstitialIfNecessary() override;
    Future<Unit> showInterstitial() override;

private:
    void dropBanner();
    void onBannerLoaded();
    void onBannerFailed();

    NativeExtension _network;
    std::string _bannerUnitId;
    std::string _interstitialUnitId;
    std::optional<TriggerFuture<Unit>> _bannerLoad;
    Ref<AdBanner> _banner;
    Ref<AdInterstitial> _interstitial;
};

}

#pragma once

#include "base/Future.h"

namespace ombrix {

/// The banner and the full-screen advertisement. Whether the edition has any is for the caller to check.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual void initialize() = 0;
    virtual void setupUserInfo() = 0;

    /// Completes once the banner has loaded.
    virtual Future<Unit> showBanner() = 0;
    virtual void hideBanner() = 0;
    /// In stage pixels, while the banner is on the screen; otherwise 0. What lies under it takes no touch.
    virtual double bannerHeight() const = 0;

    virtual bool isInterstitialPreCached() const = 0;
    /// Loads one in advance if the player's next interstitial page is the advertisement.
    virtual void cacheInterstitialIfNecessary() = 0;
    /// Completes when the player closes it, and fails at once when none is loaded.
    virtual Future<Unit> showInterstitial() = 0;
};

}

#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

class HouseBanner;
class HouseInterstitial;

/// An ad network that always has the phone's house advertisements: a load never fails, and a banner's takes a
/// round trip. The banner context shows a HouseBanner while it is shown; the interstitial context shows one
/// HouseInterstitial, whose closing says "adClosed". Disposing of a context takes its advertisement off the screen.
class AdvertisingExtension final : public PhoneExtension {
public:
    explicit AdvertisingExtension(const std::string& contextType);

private:
    void handleDispose() override;

    void loaded();
    void showBanner();
    void showInterstitial();
    bool isInterstitialReady() const { return _isLoaded && !_interstitial; }

    bool _isLoaded = false;
    Ref<HouseBanner> _banner;
    Ref<HouseInterstitial> _interstitial;
};

}

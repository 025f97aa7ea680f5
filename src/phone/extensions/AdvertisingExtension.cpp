#include "phone/extensions/AdvertisingExtension.h"

#include "phone/HouseAds.h"
#include "phone/SystemSheet.h"
#include "platform/Timer.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"

namespace ombrix {

namespace ads = extension::ads;

namespace {

/// A network takes a round trip or two to fetch a creative.
constexpr double BANNER_FETCH_TIME = 250;

}

AdvertisingExtension::AdvertisingExtension(const std::string& contextType)
{
    const bool isBanner = contextType == ads::BANNER_CONTEXT;
    define(this, ads::LOAD, [this, isBanner] {
        if (!isBanner)
            return loaded();
        // A banner is asked for as its screen is built. It arrives a round trip later, and its faces load in the
        // frames between, so that the screen's first frame pays for neither.
        Fonts::instance().prepare(HouseBanner::textFormats());
        callLater(this, BANNER_FETCH_TIME, &AdvertisingExtension::loaded);
    });
    if (isBanner) {
        define(this, ads::SHOW, &AdvertisingExtension::showBanner);
        define(this, ads::REMOVE,
            [this] { Stage::instance().nativeLayer().removeChild(std::exchange(_banner, nullptr)); });
        define(this, ads::CREATIVE_WIDTH, [] { return HouseBanner::creativeSize().width; });
        define(this, ads::CREATIVE_HEIGHT, [] { return HouseBanner::creativeSize().height; });
    } else if (contextType == ads::INTERSTITIAL_CONTEXT) {
        define(this, ads::IS_READY, &AdvertisingExtension::isInterstitialReady);
        define(this, ads::SHOW, &AdvertisingExtension::showInterstitial);
    }
}

void AdvertisingExtension::handleDispose()
{
    for (const auto& advertisement : { Ref<Sprite>(_banner), Ref<Sprite>(_interstitial) })
        Stage::instance().nativeLayer().removeChild(advertisement);
}

void AdvertisingExtension::loaded()
{
    _isLoaded = true;
    postStatus(ads::LOADED);
}

void AdvertisingExtension::showBanner()
{
    if (_isLoaded && !_banner) {
        _banner = make<HouseBanner>();
        Stage::instance().nativeLayer().addChildAt(_banner, SystemSheet::appViewIndex());
    }
}

void AdvertisingExtension::showInterstitial()
{
    if (!isInterstitialReady())
        return;
    _interstitial = make<HouseInterstitial>();
    Stage::instance().nativeLayer().addChildAt(_interstitial, SystemSheet::appViewIndex());
    _interstitial->closed.add(this, [this] { postStatus(ads::CLOSED); });
}

}

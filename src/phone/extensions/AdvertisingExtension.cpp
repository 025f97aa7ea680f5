#include "phone/extensions/AdvertisingExtension.h"

#include "phone/HouseAds.h"
#include "phone/SystemSheet.h"
#include "platform/display/Stage.h"

namespace ombrix {

namespace ads = extension::ads;

AdvertisingExtension::AdvertisingExtension(const std::string& contextType)
{
    define(this, ads::LOAD, [this] {
        _isLoaded = true;
        postStatus(ads::LOADED);
    });
    if (contextType == ads::BANNER_CONTEXT) {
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

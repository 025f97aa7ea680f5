/*
 * Drives one banner through the ads extension and follows its status codes. The constructor
 * subscribes before it creates the banner, so no early status is lost. On LOADED the banner is
 * sized and placed before the loaded signal goes out, so listeners already find the new height.
 */
#include "nativeExtensions/AdBanner.h"

#include "platform/Extensions.h"

#include <cmath>

namespace ombrix {

namespace {

namespace ads = extension::ads;

constexpr int SIZE_CODE = 1;

}

AdBanner::AdBanner(const std::string& unitId)
    : _extension(ads::ID, ads::BANNER_CONTEXT)
{
    _extension.status.add(this, &AdBanner::onStatus);
    _extension.call(ads::CREATE_BANNER, unitId, SIZE_CODE);
}

void AdBanner::load()
{
    _extension.call(ads::LOAD);
}

void AdBanner::show()
{
    _extension.call(ads::SHOW);
    // Set by our own calls, not by the extension. The height survives remove(), so showing the
    // banner again brings it back at once.
    _isShown = true;
}

void AdBanner::remove()
{
    _extension.call(ads::REMOVE);
    _isShown = false;
}

void AdBanner::setAutorefresh(bool isOn)
{
    _extension.call(ads::SET_AUTOREFRESH, isOn);
}

void AdBanner::onStatus(const std::string& code, const std::string&)
{
    if (code == ads::LOADED) {
        _extension.call(ads::SET_WIDTH, _extension.call(ads::CREATIVE_WIDTH));
        const auto height = _extension.call(ads::CREATIVE_HEIGHT);
        // An answer that is not a finite number counts as 0, which keeps heightOnScreen fit for
        // layout sums.
        _height = std::isfinite(toNumber(height)) ? toNumber(height) : 0;
        _extension.call(ads::SET_HEIGHT, height);
        _extension.call(ads::MOVE_TO_DEFAULT_POSITION);
        loaded.dispatch();
    } else if (code == ads::LOADING_FAILED) {
        loadingFailed.dispatch();
    }
}

}

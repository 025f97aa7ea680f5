/*
 * Passes the card's actions on: a like or its withdrawal goes to the share controller and then to
 * the user proxy, a link to the device's browser. Likes and opened pages are logged as well;
 * withdrawn likes are not.
 */
#include "ui/result/AnswerCardPresenter.h"

#include "base/Url.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/ShareController.h"
#include "logic/manager/ITracker.h"
#include "logic/proxy/UserProxy.h"
#include "nativeExtensions/DeviceCapabilities.h"

namespace ombrix {

namespace {

// Both prefixes end in a slash, as the encoded name or id follows directly.
constexpr auto ARTICLES_URL = "https://en.wikipedia.org/wiki/";
constexpr auto PHOTOGRAPHERS_URL = "https://www.flickr.com/photos/";

void track(const std::string& event)
{
    Game::instance().natives().tracker->logEvent(event);
}

}

bool AnswerCardPresenter::isLikingImage(const std::string& imageId)
{
    return UserProxy::instance().isLikingImage(imageId);
}

void AnswerCardPresenter::likeImage(const std::string& imageId)
{
    ShareController::instance().shareImageOpenGraph(imageId);
    UserProxy::instance().likeImage(imageId);
    track(AnalyticsConstants::LIKE_IMAGE);
}

void AnswerCardPresenter::unlikeImage(const std::string& imageId)
{
    ShareController::instance().unshareImageOpenGraph(imageId);
    UserProxy::instance().unlikeImage(imageId);
}

void AnswerCardPresenter::goToWikipedia(const std::string& name)
{
    // A name that cannot be encoded counts as empty, which opens the bare prefix.
    DeviceCapabilities::instance().openURL(ARTICLES_URL + encodePathSegment(name).value_or(""));
    track(AnalyticsConstants::WIKIPEDIA_USER_VIEW);
}

void AnswerCardPresenter::goToFlickr(const std::string& ownerId)
{
    // The id is encoded as one path segment, which the last slash closes.
    DeviceCapabilities::instance().openURL(PHOTOGRAPHERS_URL + encodePathSegment(ownerId).value_or("") + "/");
    track(AnalyticsConstants::FLICKR_USER_VIEW);
}

}

/*
 * Builds the game's requests and passes them to the library's request classes. Quiz data comes by
 * plain GET from the configured bucket, while the game's own paths go through callGame(), which
 * adds the app's record. Tracking, polls and the ad network each take a route of their own.
 * Methods that return a future leave success and failure to the caller.
 */
#include "logic/manager/ServerCallManager.h"

#include "base/Url.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/KivSdkConfig.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/server/ServerRequest.h"
#include "kivsdk/services/app/AppService.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/model/IPurchasable.h"
#include "platform/Settings.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

// The file name goes into the address as it is, so the caller must encode any part that comes from
// data.
Future<Json> loadQuizData(std::string_view file)
{
    const auto url = fmt::format("{}/quizData/{}", Settings::instance().text("bucket"), file);
    return KivJSONRequest::call(url, {}, KivJSONRequest::GET);
}

Future<Json> callGame(const std::string& path, Json fields)
{
    // The app's record is read at each call, so one that arrives later is picked up.
    return ServerRequest::call(path, std::move(fields), Kiv::app());
}

}

Future<Json> ServerCallManager::loadDestinations()
{
    Logger::info("load destination");
    return loadQuizData("destinations.json");
}

Future<Json> ServerCallManager::loadCategories()
{
    Logger::info("load category");
    return loadQuizData("categories.json");
}

// Encoding keeps the id a single file name: "a/b" asks for "images-a%2Fb.json".
Future<Json> ServerCallManager::loadImagesDefinitionsForDestination(const std::string& destinationId)
{
    Logger::info("load image db", destinationId);
    // The id may come from an opponent's quiz.
    return loadQuizData("images-" + encodeUrlComponent(destinationId) + ".json");
}

Future<Json> ServerCallManager::loadInterstitialData()
{
    return loadQuizData("interstitialData-v2.json");
}

Future<Json> ServerCallManager::searchRandomOpponent(const std::string& bestPlaylistId, int playlistLevel,
    const std::string& extraPlaylistId, const std::string& birthdate)
{
    // The level belongs to the best destination. Without one it is null, since a number would look
    // like a real level.
    return callGame("/matching/find",
        {
            { "bestPlaylistId", textOrNull(bestPlaylistId) },
            { "playlistLevel", bestPlaylistId.empty() ? Json() : Json(playlistLevel) },
            { "extraPlaylistId", textOrNull(extraPlaylistId) },
            { "birthdate", textOrNull(birthdate) },
        });
}

Future<Json> ServerCallManager::getPurchasableItems()
{
    // The flag travels as text, not as a JSON boolean. An edition with advertisements sends
    // "false".
    return callGame("/shop/list",
        {
            { "stores", Json::array({ IPurchasable::LOCAL_STORE }) },
            { "isForPremiumApp", Game::config().HAS_AD ? "false" : "true" },
        });
}

Future<Json> ServerCallManager::purchaseItem(Json purchaseData, const IPurchasable& item)
{
    ensureMember(purchaseData, "store") = item.store();
    // A category gets no product id here, so the caller's purchaseData has to identify it.
    if (item.type() != IPurchasable::CATEGORY_TYPE)
        purchaseData["productId"] = textOrNull(item.id());
    return callGame("/shop/purchase", std::move(purchaseData));
}

void ServerCallManager::sendFeedback(int stars, const std::string& text)
{
    callGame("/user/feedback/rate", { { "rate", stars }, { "feedback", text } });
}

void ServerCallManager::sendWelcomeEmail(const std::string& email)
{
    callGame("/user/account/email/welcome", { { "email", email } });
}

void ServerCallManager::batchTrackOnServer(const Json& events)
{
    // This takes a full address and no app record, unlike callGame(), so it does not depend on
    // Kiv::app(). The whole batch is one text field, and without a log-in the token is null.
    ServerRequest::call(KivSdkConfig::SERVER_URL() + "/api/tracking/event/batch",
        { { "authToken", textOrNull(Kiv::authToken()) }, { "eventData", toJsonText(events) } });
}

Future<Json> ServerCallManager::getKivCardInfo(const std::vector<std::string>& pollIds)
{
    // The ids travel as the text of a JSON array in a single field. The polls belong to the
    // companion app, so its cached record goes along instead of the game's.
    return KivServerRequest::call(
        "/poll/get", { { "pollIds", toJsonText(pollIds) } }, Kiv::appService().getCachedApp(POLL_APP_ID));
}

void ServerCallManager::setMoPubApplicationTracking(const std::string& packageId, const std::string& advertisingId)
{
    const auto url = fmt::format(
        "{}/m/open?v=5&id={}&udid=idfa:{}", Settings::instance().text("ads.host"), packageId, advertisingId);
    // The request itself is the report; its answer is not read.
    KivURLRequest::call(url, {}, KivURLRequest::GET);
}

}

#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class IPurchasable;

/// The game's own requests, beside those of the library's services. An empty text stays off the wire, and a call that
/// returns nothing loses its failure.
class ServerCallManager : public Singleton<ServerCallManager> {
public:
    /// The companion messaging app, whose polls show in the chat.
    static constexpr auto POLL_APP_ID = "Brontal";

    // The files of the quiz-data bucket. Each serves every language.

    Future<Json> loadDestinations();
    Future<Json> loadCategories();
    Future<Json> loadImagesDefinitionsForDestination(const std::string& destinationId);
    Future<Json> loadInterstitialData();

    // The game's back-end. These fail with nothing while Kiv::app() is unknown.

    /// Takes the player's best destination, the XP there and the second best. The answer holds "matchUserId".
    Future<Json> searchRandomOpponent(const std::string& bestPlaylistId, int playlistLevel,
        const std::string& extraPlaylistId, const std::string& birthdate = {});
    Future<Json> getPurchasableItems();
    /// The answer's "update" holds the player's record.
    Future<Json> purchaseItem(Json purchaseData, const IPurchasable& item);
    void sendFeedback(int stars, const std::string& text);
    void sendWelcomeEmail(const std::string& email);

    /// For BigQueryTracker.
    void batchTrackOnServer(const Json& events);

    /// The record of POLL_APP_ID should be cached first. The answer's "update" holds each "poll" by its id.
    Future<Json> getKivCardInfo(const std::vector<std::string>& pollIds);

    /// Tells the ad network of an installation on Android.
    void setMoPubApplicationTracking(const std::string& packageId, const std::string& advertisingId);
};

}

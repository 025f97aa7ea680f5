#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/presentation/PopUpData.h"

namespace ombrix {

/// Everything that the game publishes: shares, and the social network's actions and requests.
class ShareController : public Singleton<ShareController> {
public:
    /// The ids of the share pop-ups.
    static constexpr auto USERNAME_POPUP = "username";
    static constexpr auto SCORE_POPUP = "score";
    static constexpr auto IMAGE_POPUP = "image";

    // These three open the device's share sheet and complete at once. Without one they show the game's pop-up, carry
    // out the player's choice, and fail when there is none. `convertText` may be empty.

    Future<Unit> showShareUsernamePopUp(const ShareWording& convertText);
    Future<Unit> showShareScorePopUp(const Ref<BitmapData>& bitmap, const std::string& facebookTagText,
        const std::string& tags, const ShareWording& convertText, const std::string& ref);
    Future<Unit> showShareImagePopUp(const Ref<BitmapData>& bitmap, const std::string& bitmapUrl,
        const std::string& imageTitle, const ShareWording& convertText, const std::string& imageId,
        const std::string& ref);

    // These three carry out a choice.

    void shareUsername(const SharedImageData& share);
    /// Publishes nothing on the social network.
    void shareScore(const SharedImageData& share);
    void shareImage(const SharedImageData& share);

    // These three do nothing unless the player is logged in to the social network.

    void shareLevelUpOpenGraph(int level, const std::string& destinationId);
    void shareUnlockCategoryOpenGraph(const std::string& categoryId);
    /// Takes the user id of the opponent who lost.
    void shareUserHasWonOpenGraph(const std::string& profileId);

    /// Publishes and withdraws the like of a photo.
    void shareImageOpenGraph(const std::string& imageId);
    void unshareImageOpenGraph(const std::string& imageId);

    /// Only to a friend who has the game.
    void sendFacebookTurn(const std::string& facebookId);
    /// Only to a friend.
    void sendFacebookNudge(const std::string& facebookId);
};

}

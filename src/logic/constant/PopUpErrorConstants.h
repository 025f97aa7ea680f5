#pragma once

#include "kivsdk/server/RequestBase.h"

/// The ids of the game's own error pop-ups. They are looked up exactly as spelt. The library's and the back-ends' error
/// codes serve as ids too.
namespace ombrix::PopUpErrorConstants {

inline constexpr auto DOWNLOAD_IMAGE_ERROR = "popupError.constants.dlImage";
inline constexpr auto NOT_ENOUGH_COINS_ERROR = "popupError.constants.notEnoughCoins";
inline constexpr auto NOT_ENOUGH_COINS_IN_SHOP_ERROR = "popupError.constants.notEnoughCoinsInShop";
inline constexpr auto CHALLENGE_YOURSELF = "popupError.constants.challengeYourself";
inline constexpr auto ALREADY_CHALLENGING = "popupError.constants.alredyChallenging";
inline constexpr auto TOO_MANY_CHALLENGES_ERROR = "popupError.constants.tooManyChallenges";
inline constexpr auto TOO_MANY_FACEBOOK_CHALLENGES_ERROR = "popupError.constants.tooManyFacebookChallenges";
inline constexpr auto OPPONENT_NOT_FOUND = "popupError.constants.opponentNotFound";
inline constexpr auto NO_CATEGORY_FOUND = "popupError.contants.noCategoryFound";
inline constexpr auto MATCHING_FAILED = "MATCHING_FAILED";
inline constexpr auto SERVER_IO_ERROR = RequestBase::IO_ERROR;
inline constexpr auto DEPRECATED_VERSION = "DEPRECATED_VERSIOn";
inline constexpr auto UNLOCK_POPUP_CANCELLED = "unlockPopup.constants.dismiss";
inline constexpr auto CANNOT_PAIR_WITH_FACEBOOK_WITHOUT_LOSING_SESSION
    = "popupError.constants.pairFacebookLoseCurrentSession";
inline constexpr auto MUST_SEND_INVITE_OR_LOSE_PVP = "popupError.constants.mustSendInviteOrLosePvp";
/// A finished turn that the server has not taken yet: it is sent again once the pop-up is closed.
inline constexpr auto TURN_NOT_SENT = "popupError.constants.turnNotSent";

}

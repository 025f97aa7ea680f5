#pragma once

#include "base/Future.h"
#include "base/Json.h"

#include <string>

namespace ombrix {

class KivMultiplayerGame;
class KivUser;

/// The game's own requests for match records. Unlike the library's, they know about invitations: matches against
/// friends on the social network who have no account yet, and whose contacts only the device can put together.
namespace MatchRequests {

/// Replaces the library's records of this game, and takes up the invitations that the player has received.
Future<Unit> fetchList();

/// Stores an invitation, which `userState` says is "canPlay" or "wait". Gives null when the answer holds no record.
Future<Ref<KivMultiplayerGame>> invite(
    const Ref<KivUser>& invitee, const std::string& userState, const std::string& fbRequestId, const Json& gameData);

}

}

#pragma once

#include "base/Future.h"

namespace ombrix {

class KivMultiplayerGame;

/// Lets the phone fetch the match list while the app is in the background.
class IBackgroundFetchManager {
public:
    using Games = std::vector<Ref<KivMultiplayerGame>>;

    virtual ~IBackgroundFetchManager() = default;

    virtual bool isUserDataCached() const = 0;
    /// Merges what was fetched into the library's records and drops it. Fails when nothing was.
    virtual Future<Games> consumeCachedUserData() = 0;

    /// The path on the game's back-end that is fetched, in the name of the player who is logged in.
    virtual void updateFetchUrl(const std::string& path) = 0;
    /// Ends the fetching.
    virtual void clean() = 0;
};

}

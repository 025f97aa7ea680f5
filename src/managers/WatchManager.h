#pragma once

#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// Hands the player's login to the watch companion, on the phones that have a store to share with it.
class WatchManager : public Singleton<WatchManager> {
public:
    static constexpr auto APP_GROUP = "group.corvantis.games.kestrova";
    static constexpr auto AUTH_TOKEN_KEY = "authToken";

    WatchManager();

    /// An empty token clears it.
    void setAuthToken(const std::string& authToken);

private:
    NativeExtension _store;
};

}

#pragma once

#include <string>

namespace ombrix {

/// What differs between the two editions and the three environments. Game::config() is the one in force. Keys and
/// account ids come from the groups "editions" and "environments" of the settings.
struct GameConfig {
    enum class Edition { Free, Premium };

    /// Any environment other than "test" and "stage" is production.
    static GameConfig choose(std::string_view environment, Edition edition);

    /// The keys of the analytics service. They are secrets.
    std::string IOS_FLURRY_KEY;
    std::string ANDROID_FLURRY_KEY;
    std::string OPENGRAPH_NAMESPACE;
    std::string FACEBOOK_APP;
    /// The user id of the built-in opponent.
    std::string BOT_ID;
    std::string OPENGRAPH_NUDGE_OBJECT_ID;
    /// Empty for none.
    std::string FACEBOOK_SUFFIX;
    /// Advertising and interstitial pages.
    bool HAS_AD;
    /// How many matches a player may have before a new one with a stranger, or with a social-network friend.
    int MAX_NON_FACEBOOK_PVP;
    int MAX_FACEBOOK_PVP;
    std::string IOS_APP_ID;
    std::string ANDROID_APP_ID;

protected:
    GameConfig(std::string_view environment, Edition edition);
};

}

#pragma once

#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

class SouvenirViewModel;

/// Signs the player in to the phone's game service, and reports souvenirs as its achievements. The first instance()
/// signs in again unless the player was signed out in the last run. A failure of the service is only logged.
class GameCenterManager : public Singleton<GameCenterManager> {
public:
    /// Follows each result of signing in or out, also one that changes nothing.
    static Signal<>& STATUS_CHANGED() { return instance()._statusChanged; }

    GameCenterManager();

    /// Whether the player is signed in.
    bool activated() const { return _activated; }
    bool isUsingGooglePlay() const { return _googlePlay.isSupported(); }

    void authenticatePlayer();
    void signOutFromGooglePlay();

    /// These two do nothing while the player is signed out.
    void updateAchievements(const std::vector<Ref<SouvenirViewModel>>& achievements);
    void showAchievements();

    /// The game has no leaderboard.
    void updateHighscore(int) { }

private:
    void init() override;
    void startGameCenter(const std::optional<std::string>& savedStatus);
    void startGooglePlay(const std::optional<std::string>& savedStatus);
    void signInToGameCenter();
    void onStatus(const std::string& code, const std::string& level);
    void reportTier(const SouvenirViewModel& souvenir, int tier);

    NativeExtension _gameCenter;
    NativeExtension _googlePlay;
    bool _activated = false;
    Signal<> _statusChanged;
};

}

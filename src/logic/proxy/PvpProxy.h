#pragma once

#include "base/Scope.h"

#include <string>
#include <vector>

namespace ombrix {

class KivMultiplayerGame;
class Pvp;

/// Holds the player's matches, the one that is open, and how the opponent of the next new one was chosen.
class PvpProxy : public Singleton<PvpProxy> {
public:
    using Pvps = std::vector<Ref<Pvp>>;

    static constexpr auto OPPONENT_TYPE_RANDOM = "random";
    static constexpr auto OPPONENT_TYPE_EMAIL = "email";
    static constexpr auto OPPONENT_TYPE_FACEBOOK = "facebook";
    /// One of the player's contacts.
    static constexpr auto OPPONENT_TYPE_KIV = "";
    static constexpr auto OPPONENT_TYPE_SUGGESTED = "suggested";
    static constexpr auto OPPONENT_TYPE_BOT = "Bot";
    /// A player nearby.
    static constexpr auto OPPONENT_TYPE_IOSCONNECT = "iosConnect";

    Ref<Pvp> getCurrentPvp() const { return _currentPvp; }
    void setCurrentPvp(Ref<Pvp> match) { _currentPvp = std::move(match); }
    void clearCurrentPvp() { _currentPvp = nullptr; }

    /// An empty list is first rebuilt from the library's records.
    Pvps getPvpList();
    void clearPvpList() { _pvps.clear(); }
    /// Replaces a listed match against the same opponent.
    void addPvp(const Ref<Pvp>& match);
    void removePvp(const Ref<Pvp>& match);
    /// Deletes a record on the back-end. The library keeps it until the answer, but it is off the list at once.
    void deleteGame(const Ref<KivMultiplayerGame>& game);

    /// The matches that have expired since the app started. They show as ended until the player removes them.
    Pvps getDeletedGames() const { return _deletedPvps; }
    void storeDeletedGame(const Ref<KivMultiplayerGame>& deletedGame);
    void removeDeletedPvp(const Ref<Pvp>& match);

    /// Whether a fetch may rebuild the list: true while the home list shows.
    bool getEnablePvpRefresh() const { return _isPvpRefreshEnabled; }
    void setEnablePvpRefresh(bool isEnabled) { _isPvpRefreshEnabled = isEnabled; }

    /// Whether a fetch of contacts or friends may show their screen: true until the player has left it.
    bool getEnableKivContactRefresh() const { return _isContactRefreshEnabled; }
    void setEnableKivContactRefresh(bool isEnabled) { _isContactRefreshEnabled = isEnabled; }

    const std::string& getOpponentChosenType() const { return _opponentChosenType; }
    void setOpponentChosenType(std::string type) { _opponentChosenType = std::move(type); }

    void clean();

private:
    Pvps _pvps;
    Pvps _deletedPvps;
    std::vector<Ref<KivMultiplayerGame>> _gamesBeingDeleted;
    Ref<Pvp> _currentPvp;
    bool _isPvpRefreshEnabled = false;
    bool _isContactRefreshEnabled = false;
    std::string _opponentChosenType;
};

}

#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivApp;
class KivConnection;
class KivMultiplayerGame;
class KivUser;

/// Passes turn-based matches to the game back-end, and caches those that come from it. Groups and the messaging app
/// have no matches: asking for one fails at once.
class MultiplayerGameService : public Singleton<MultiplayerGameService> {
public:
    using Games = std::vector<Ref<KivMultiplayerGame>>;

    MultiplayerGameService();

    Signal<Ref<KivMultiplayerGame>>& addedGame();
    Signal<Ref<KivMultiplayerGame>>& updatedGame();
    Signal<Ref<KivMultiplayerGame>>& removedGame();
    Signal<Ref<KivMultiplayerGame>>& changedGame();

    /// A record from the back-end has changed a match's raw state.
    Signal<Ref<KivMultiplayerGame>> gameStateChanged;

    /// Of every app.
    Games getCachedGames() const;
    Games getCachedGamesOfUser(const Ref<KivUser>& user) const;
    Games getCachedGamesOfApp(const Ref<KivApp>& app) const;

    /// Stores the match with the turn that `state` names. Only the player's own turn can create one.
    /// Gives null when the answer does not hold the match.
    Future<Ref<KivMultiplayerGame>> createOrUpdateGame(
        const Ref<KivConnection>& connection, const std::string& state, const Json& gameData = {});

    /// Posts the match again as it is, and sends the opponent the message.
    Future<Ref<KivMultiplayerGame>> nudgeGame(
        const Ref<KivMultiplayerGame>& game, const std::string& message, bool useFacebook = false);

    /// Gives the removed record, or null when it had gone already.
    Future<Ref<KivMultiplayerGame>> deleteGame(const Ref<KivMultiplayerGame>& game);

    /// With neither argument, the running app's matches. Without a connection the list is complete, and the app's other
    /// records are removed.
    Future<Games> getGames(const Ref<KivConnection>& connection = nullptr, Ref<KivApp> app = nullptr);

    /// Upserts a record, which the caller then adds to the owner's list. Null without "appId" or an owner.
    Ref<KivMultiplayerGame> processGameData(
        const Json& record, const Ref<KivConnection>& owner, bool dispatchNow = false);

    /// Upserts a record, as one of `app` unless it names its own, and adds it to the owner's list; updating the owner
    /// is left to the caller. A record that yields nothing is logged under `logTitle`.
    Ref<KivMultiplayerGame> attachGame(
        Json record, const Ref<KivConnection>& owner, const Ref<KivApp>& app, std::string_view logTitle);
};

}

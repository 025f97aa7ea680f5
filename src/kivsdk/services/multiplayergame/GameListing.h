#pragma once

#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"

namespace ombrix {

/// One fetch of a list of matches: those of an app, those of a connection, or those of both.
class GameListing final : public Owner {
public:
    using Games = MultiplayerGameService::Games;

    /// One of the two may be null.
    GameListing(
        Ref<KivConnection> connection, Ref<KivApp> app, std::string logTitle = "MultiplayerGameService.getGames");

    Future<Games> fetch();
    /// The second half of fetch(), for a caller that has made the request itself.
    Future<Games> apply(const Json& answer);

    /// In place of fetch(): takes in the matches of an answer that was fetched earlier, and removes none.
    Future<Games> merge(const Json& answer);

private:
    Future<Json> request() const;
    void applyLegacyList(const Json& games);
    void attach(const Json& record, const Ref<KivConnection>& owner, std::string_view logTitle);
    Games finish();

    Ref<KivConnection> _connection;
    Ref<KivApp> _app;
    std::string _logTitle;
    /// Then whatever the answer leaves out is gone.
    bool _isComplete = !_connection;
    Games _games;
    std::vector<Ref<KivConnection>> _owners;
};

}

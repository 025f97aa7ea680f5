#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/connection/group/KivGroup.h"
#include "kivsdk/services/multiplayergame/GameListing.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

using GameFuture = Future<Ref<KivMultiplayerGame>>;

constexpr auto UPDATE_PATH = "/game/update";
constexpr auto TURN_OF = "turn_";
constexpr auto DELETED_BY = "deletedBy_";

bool canHaveGames(const Ref<KivConnection>& connection, const Ref<KivApp>& app)
{
    return !as<KivGroup>(connection) && !(app && app->id() == KivApp::PARLENDO);
}

Ref<KivMultiplayerGame> gameOfRunningApp(const KivConnection& connection)
{
    for (const auto& game : connection.games()) {
        if (!game)
            KivLogger::warn("a null game has been detected");
        else if (!game->app())
            KivLogger::error("a game's app model is null!");
        else if (game->app() == Kiv::app())
            return game;
    }
    return nullptr;
}

/// Who has the turn in that state. Null, with the reason logged, when it cannot be sent.
Ref<KivUser> playerToMove(const KivConnection& connection, const std::string& state)
{
    const auto game = gameOfRunningApp(connection);
    if (state == KivMultiplayerGame::MY_TURN_NEW || state == KivMultiplayerGame::MY_TURN)
        return Kiv::me();
    if (state != KivMultiplayerGame::OPPONENT_TURN && state != KivMultiplayerGame::OPPONENT_TURN_NUDGE)
        KivLogger::error("invalid state");
    else if (!game)
        KivLogger::error("game must be created before sending to opponent!");
    else
        return game->opponent();
    return nullptr;
}

}

Signal<Ref<KivMultiplayerGame>>& MultiplayerGameService::addedGame()
{
    return Store::instance().added<KivMultiplayerGame>();
}

Signal<Ref<KivMultiplayerGame>>& MultiplayerGameService::updatedGame()
{
    return Store::instance().updated<KivMultiplayerGame>();
}

Signal<Ref<KivMultiplayerGame>>& MultiplayerGameService::removedGame()
{
    return Store::instance().removed<KivMultiplayerGame>();
}

Signal<Ref<KivMultiplayerGame>>& MultiplayerGameService::changedGame()
{
    return Store::instance().changed<KivMultiplayerGame>();
}

MultiplayerGameService::MultiplayerGameService()
    : Singleton("MultiplayerGameService should only be accessed via Kiv.multiplayerGameService")
{
}

MultiplayerGameService::Games MultiplayerGameService::getCachedGames() const
{
    return Kiv::store().getModelsOfType<KivMultiplayerGame>();
}

MultiplayerGameService::Games MultiplayerGameService::getCachedGamesOfUser(const Ref<KivUser>& user) const
{
    return filtered(
        getCachedGames(), [&](const Ref<KivMultiplayerGame>& game) { return user && game->opponent() == user; });
}

MultiplayerGameService::Games MultiplayerGameService::getCachedGamesOfApp(const Ref<KivApp>& app) const
{
    return filtered(getCachedGames(), [&](const Ref<KivMultiplayerGame>& game) { return game->app() == app; });
}

GameFuture MultiplayerGameService::createOrUpdateGame(
    const Ref<KivConnection>& connection, const std::string& state, const Json& gameData)
{
    const auto player = connection && canHaveGames(connection, Kiv::app()) ? playerToMove(*connection, state) : nullptr;
    if (!player)
        return GameFuture::failed();

    const Json request = {
        { "state", TURN_OF + player->id() },
        { "connectionId", connection->id() },
        { "data", gameData.is_null() ? Json::object() : gameData },
    };
    return KivServerRequest::call(UPDATE_PATH, request)
        .map(this, [this, connection](const Json& answer) -> Ref<KivMultiplayerGame> {
            const Json& record = member(answer, "update", "game", connection->id());
            if (record.is_null())
                return nullptr;
            auto game = attachGame(record, connection, Kiv::app(), "MultiplayerGameService.createOrUpdateGame");
            Kiv::store().updateModel(connection, true);
            return game;
        });
}

GameFuture MultiplayerGameService::nudgeGame(
    const Ref<KivMultiplayerGame>& game, const std::string& message, bool useFacebook)
{
    if (!game->opponent() || !Kiv::me())
        return GameFuture::failed();

    const auto update = createOrUpdateGame(game->connection(), game->state(), game->_data);
    const Json notification = {
        { "recipientId", game->opponent()->id() },
        { "text", message },
        { "useFacebook", useFacebook },
        { "senderId", Kiv::me()->id() },
    };
    return update.join(KivSDKRequest::call("/client/notification/send", notification)).map([game] { return game; });
}

GameFuture MultiplayerGameService::deleteGame(const Ref<KivMultiplayerGame>& game)
{
    if (!Kiv::me())
        return GameFuture::failed();
    if (game->app() != Kiv::app()) {
        KivLogger::error("cannot delete the game of another app");
        return GameFuture::failed();
    }

    const auto rawState
        = game->state() == KivMultiplayerGame::DELETED ? KivMultiplayerGame::DELETED : DELETED_BY + Kiv::me()->id();
    const Json request = { { "state", rawState }, { "connectionId", game->connection()->id() } };
    return KivServerRequest::call(UPDATE_PATH, request).map([game, rawState] {
        game->changeProperty(&KivMultiplayerGame::_rawState, rawState);
        game->changeProperty(&KivMultiplayerGame::_data, nullptr);
        return as<KivMultiplayerGame>(game->remove());
    });
}

Future<MultiplayerGameService::Games> MultiplayerGameService::getGames(
    const Ref<KivConnection>& connection, Ref<KivApp> app)
{
    if (!connection && !app)
        app = Kiv::app();
    if (!(connection || app) || !canHaveGames(connection, app))
        return Future<Games>::failed();
    return make<GameListing>(connection, app)->fetch();
}

Ref<KivMultiplayerGame> MultiplayerGameService::processGameData(
    const Json& record, const Ref<KivConnection>& owner, bool dispatchNow)
{
    const auto appId = textAt(record, "appId");
    if (appId.empty()) {
        KivLogger::warn("MultiplayerGameService", "attempting to create a game without appId!");
        return nullptr;
    }
    if (!owner) {
        KivLogger::error("MultiplayerGameService", "owner is null");
        return nullptr;
    }

    const auto app = Kiv::appService().processAppData({ { "appId", appId } });
    const auto id = owner->id() + ':' + appId;
    auto game = Kiv::store().getModel<KivMultiplayerGame>(id);
    if (!game) {
        game = make<KivMultiplayerGame>(id);
        game->_connection = owner;
        game->_app = app;
        Kiv::store().updateModel(game);
    }

    if (game->applyMember(record, "state", &KivMultiplayerGame::_rawState))
        Kiv::signalQueue().queueSignalWithValue(gameStateChanged, game);
    game->applyMember(record, "lastUpdatedAt", &KivMultiplayerGame::_lastActionAt);
    for (const auto* name : { "customData", "data" }) {
        if (hasMember(record, name))
            game->changeDynamicProperty(&KivMultiplayerGame::_data, member(record, name));
    }
    return Kiv::store().updateModel(game, dispatchNow);
}

Ref<KivMultiplayerGame> MultiplayerGameService::attachGame(
    Json record, const Ref<KivConnection>& owner, const Ref<KivApp>& app, std::string_view logTitle)
{
    if (app && record.is_object())
        record.emplace("appId", app->id());
    auto game = processGameData(record, owner);
    if (game)
        owner->changeIterableProperty(&KivConnection::_games, { game });
    else
        KivLogger::warn(logTitle, "null game created");
    return game;
}

}

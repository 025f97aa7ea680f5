#include "kivsdk/services/multiplayergame/GameListing.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/services/RecordRequest.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"

namespace ombrix {

namespace {

constexpr auto APP_FIELD = "_app";

}

GameListing::GameListing(Ref<KivConnection> connection, Ref<KivApp> app, std::string logTitle)
    : _connection(std::move(connection))
    , _app(std::move(app))
    , _logTitle(std::move(logTitle))
{
}

Future<GameListing::Games> GameListing::fetch()
{
    return request().chain(this, &GameListing::apply);
}

Future<GameListing::Games> GameListing::merge(const Json& answer)
{
    _isComplete = false;
    return apply({ { "update", { { "game", member(answer, "update", "game") } } } });
}

Future<Json> GameListing::request() const
{
    if (!_app)
        return callOnRecord("/multiplayerGame/contact/", _connection->id(), "/list");

    Json fields;
    if (_connection)
        fields["connectionId"] = _connection->id();
    if (_app != Kiv::app())
        return KivServerRequest::call("/games/list", fields, _app);
    return KivServerRequest::call(_connection ? "/game/get" : "/game/list", fields);
}

Future<GameListing::Games> GameListing::apply(const Json& answer)
{
    if (_isComplete)
        Kiv::store().flagGarbage<KivMultiplayerGame>(APP_FIELD, _app);
    Store::processMultipleModelsWithData(
        answer, "app", [](const Json& record) { return Kiv::appService().processAppData(record); });

    const Json& records = member(answer, "update", "game");
    std::vector<std::string> missingIds;
    for (const auto& [id, record] : entries(records)) {
        if (const auto owner = _connection && _connection->id() == id ? _connection : Kiv::store().getModel<KivDuo>(id))
            attach(record, owner, _logTitle);
        else
            missingIds.push_back(id);
    }
    if (missingIds.empty()) {
        applyLegacyList(member(answer, "games"));
        return Future<Games>::completed(finish());
    }
    return Kiv::duoService().getDuosFromIds(true, missingIds).map(this, [this, records](const DuoService::Duos& duos) {
        for (const auto& duo : duos) {
            if (hasMember(records, duo->id()))
                attach(member(records, duo->id()), duo, _logTitle + " (missing games)");
        }
        return finish();
    });
}

void GameListing::applyLegacyList(const Json& games)
{
    for (const Json& record : elements(games)) {
        const Json contact = { { "contactId", member(record, "contactId") }, { "userId", member(record, "userId") } };
        attach(record, Kiv::duoService().processDuoData(contact), _logTitle + " (legacy)");
    }
}

void GameListing::attach(const Json& record, const Ref<KivConnection>& owner, std::string_view logTitle)
{
    if (const auto game = Kiv::multiplayerGameService().attachGame(record, owner, _app, logTitle)) {
        _games.push_back(game);
        appendUnique(_owners, owner);
    }
}

GameListing::Games GameListing::finish()
{
    for (const auto& owner : _owners)
        Kiv::store().updateModel(owner);
    if (_isComplete)
        Kiv::store().takeOut<KivMultiplayerGame>(APP_FIELD, _app);
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return _games;
}

}

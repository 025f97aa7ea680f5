/*
 * Keeps the list of matches as a cache over the library's game records, beside a separate list of
 * expired ones. An empty list means "not built", so clearing it is how a rebuild is asked for.
 * Games whose deletion is pending are remembered so that a rebuild does not bring them back.
 */
#include "logic/proxy/PvpProxy.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/model/Pvp.h"

namespace ombrix {

PvpProxy::Pvps PvpProxy::getPvpList()
{
    if (_pvps.empty()) {
        for (const auto& game : Kiv::multiplayerGameService().getCachedGamesOfApp(Kiv::app())) {
            if (!includes(_gamesBeingDeleted, game))
                _pvps.push_back(make<Pvp>(game));
        }
    }
    return _pvps;
}

void PvpProxy::addPvp(const Ref<Pvp>& match)
{
    const auto opponent = match->opponent();
    // Going through getPvpList() also fills an empty list before the new match is added; a list
    // holding only that match would not be rebuilt. Opponents are compared by id, and a match
    // without one replaces nothing.
    removePvp(firstWhere(getPvpList(), [&](const Ref<Pvp>& listed) {
        return opponent && listed->opponent() && listed->opponent()->id() == opponent->id();
    }));
    _pvps.push_back(match);
}

void PvpProxy::removePvp(const Ref<Pvp>& match)
{
    std::erase(_pvps, match);
}

void PvpProxy::deleteGame(const Ref<KivMultiplayerGame>& game)
{
    // A game whose deletion is already pending is not requested again.
    if (!appendUnique(_gamesBeingDeleted, game))
        return;
    // Compared by game, since a rebuild wraps the same game in a new Pvp.
    std::erase_if(_pvps, [&](const Ref<Pvp>& listed) { return listed->game() == game; });
    Kiv::multiplayerGameService().deleteGame(game).onResult(
        this, [this, game] { std::erase(_gamesBeingDeleted, game); });
}

void PvpProxy::storeDeletedGame(const Ref<KivMultiplayerGame>& deletedGame)
{
    if (!includes(mapped(_deletedPvps, &Pvp::game), deletedGame))
        _deletedPvps.push_back(make<Pvp>(deletedGame));
}

void PvpProxy::removeDeletedPvp(const Ref<Pvp>& match)
{
    std::erase(_deletedPvps, match);
}

void PvpProxy::clean()
{
    _pvps.clear();
    _deletedPvps.clear();
    _gamesBeingDeleted.clear();
    _currentPvp = nullptr;
    _isPvpRefreshEnabled = false;
    _isContactRefreshEnabled = false;
    _opponentChosenType.clear();
}

}

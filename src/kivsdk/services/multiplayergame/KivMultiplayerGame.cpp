#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"

#include "base/Text.h"
#include "base/Url.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/connection/duo/KivDuo.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

unsigned entryOf(const Json& scores, const Ref<KivUser>& user)
{
    return user ? static_cast<unsigned>(intAt(scores, user->id())) : 0;
}

}

const ModelKind& KivMultiplayerGame::modelKind()
{
    static const auto kind = ModelKind::describe<KivMultiplayerGame, KivModel>({
        { "_rawState", &KivMultiplayerGame::_rawState },
        { "_lastActionAt", &KivMultiplayerGame::_lastActionAt },
        { "_app", &KivMultiplayerGame::_app },
        { "_connection", &KivMultiplayerGame::_connection },
    });
    return kind;
}

std::string KivMultiplayerGame::state() const
{
    if (_rawState.empty())
        return {};
    if (contains(_rawState, DELETED))
        return DELETED;

    const auto me = Kiv::me();
    const auto pieces = split(_rawState, "_");
    if (me && pieces.size() > 1 && pieces[1] == me->id())
        return contains(_rawState, "firstTurn") ? MY_TURN_NEW : MY_TURN;
    return contains(_rawState, "canNudge") ? OPPONENT_TURN_NUDGE : OPPONENT_TURN;
}

Ref<KivUser> KivMultiplayerGame::opponent() const
{
    const auto duo = as<KivDuo>(_connection);
    return duo ? duo->user() : nullptr;
}

std::string KivMultiplayerGame::openURL() const
{
    const auto appURL = _app ? _app->openURL() : std::string();
    if (appURL.empty() || !opponent() || !Kiv::me() || !Kiv::app())
        return {};
    return fmt::format("{}challenge/{}/?userId={}&appId={}", appURL, encodeUrlComponent(opponent()->id()),
        Kiv::me()->id(), Kiv::appId());
}

unsigned KivMultiplayerGame::score(const Ref<KivUser>& user) const
{
    return entryOf(getData("scores"), user);
}

unsigned KivMultiplayerGame::myScore() const
{
    return score(Kiv::me());
}

unsigned KivMultiplayerGame::globalScore(const Ref<KivUser>& user) const
{
    return entryOf(getData("globalScores"), user);
}

unsigned KivMultiplayerGame::myGlobalScore() const
{
    return globalScore(Kiv::me());
}

Ref<KivModel> KivMultiplayerGame::remove()
{
    const auto self = retain(this);
    if (_connection && std::erase(_connection->_games, self) > 0) {
        _connection->_state = ModelState::STATE_CHANGED;
        Kiv::store().updateModel(_connection);
    }
    return KivModel::remove();
}

}

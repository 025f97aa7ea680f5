/*
 * Describes the fields that contacts and groups share for the model layer, and removes a
 * connection together with what hangs on it.
 */
#include "kivsdk/services/connection/KivConnection.h"

#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"

namespace ombrix {

const ModelKind& KivConnection::modelKind()
{
    static const auto kind = ModelKind::describe<KivConnection, KivModel>({
        { "_chat", &KivConnection::_chat },
        { "_isArchived", &KivConnection::_isArchived },
        { "_games", &KivConnection::_games },
    });
    return kind;
}

Ref<KivModel> KivConnection::remove()
{
    if (_chat)
        _chat->remove();
    // games() returns a copy, so the loop holds even if removing a game changes _games.
    for (const auto& game : games())
        game->remove();
    return KivModel::remove();
}

}

#pragma once

#include "server/game/Matches.h"
#include "server/services/Push.h"

namespace ombrix::server {

/// What reaches a player's phones while the app is closed: a nudge, the opponent's turn, a chat message.
class Notifications {
public:
    Notifications(Core& core, Users& users, Contacts& contacts, Chats& chats, Matches& matches, Push& push);

private:
    Json send(const Call& call);
    void tellTurn(const Contact& contact);
    void tellMessage(UserId recipient, const Draft& draft);

    Users& _users;
    Contacts& _contacts;
    Push& _push;
};

}

#pragma once

#include "server/accounts/Accounts.h"
#include "server/people/Contacts.h"

namespace ombrix::server {

/// Stands in for the push services: a notification travels on its recipient's channel, as the member "notification".
class Notifications {
public:
    Notifications(Core& core, Users& users, Accounts& accounts, Contacts& contacts, PubSub& pubSub);

private:
    Json send(const Call& call);

    Users& _users;
    Accounts& _accounts;
    Contacts& _contacts;
    PubSub& _pubSub;
};

}

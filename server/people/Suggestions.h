#pragma once

#include "server/people/Contacts.h"

namespace ombrix::server {

/// Proposes a few players whom the caller might challenge.
class Suggestions {
public:
    Suggestions(Core& core, Users& users, Contacts& contacts);

    /// Adds the users with whom a player has a match under way.
    Hook<std::set<UserId>&, UserId> listingOpponents;

    /// Every player but the given one, their present opponents and those blocked either way; last seen first.
    std::vector<UserId> possibleOpponents(UserId user) const;

    std::vector<UserId> suggestedTo(UserId user) const;

private:
    Json list(const Call& call) const;
    Json dismiss(const Call& call);

    Core& _core;
    Users& _users;
    Contacts& _contacts;
};

}

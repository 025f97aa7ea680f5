#pragma once

#include "server/accounts/Accounts.h"
#include "server/people/Contacts.h"

namespace ombrix::server {

/// Fetches and searches for users. Whoever the caller fetches or finds becomes their contact, since the client has
/// no other way of making one.
class Directory {
public:
    Directory(Core& core, Users& users, Addresses& addresses, Accounts& accounts, Contacts& contacts);

    /// The user behind "kivId_", "email_", "phoneNumber_" or "facebookId_" and a value, if the seeker may find them.
    std::optional<UserId> resolve(UserId seeker, std::string_view identifier) const;

    /// The caller's own me record, or another user's record with the id of their contact.
    Json meet(UserId caller, UserId user);

private:
    Json getUsers(const Call& call);
    Json search(const Call& call);
    Json getContacts(const Call& call);
    Json allocate(const Call& call);
    Json report(const Call& call);

    /// None for a user who has blocked the seeker, or who hides from strangers.
    std::optional<UserId> findable(UserId seeker, std::optional<UserId> user) const;
    void addUser(Json& answer, UserId caller, UserId user);
    void addIdentified(Json& answer, UserId caller, const std::string& identifier);

    Core& _core;
    Users& _users;
    Addresses& _addresses;
    Accounts& _accounts;
    Contacts& _contacts;
};

}

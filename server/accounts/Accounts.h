#pragma once

#include "server/accounts/Addresses.h"
#include "server/accounts/Passwords.h"
#include "server/accounts/Sessions.h"
#include "server/accounts/SocialIdentities.h"
#include "server/people/Users.h"
#include "server/services/PubSub.h"

namespace ombrix::server {

/// What only its owner sees of a user, and the routes by which they change it.
class Accounts {
public:
    Accounts(Core& core, Users& users, Addresses& addresses, Passwords& passwords, Sessions& sessions,
        SocialIdentities& socialIdentities, PubSub& pubSub);

    /// Adds members to a me record.
    Hook<Json&, UserId> describing;
    /// Runs when a user has signed up.
    Hook<UserId> opened;
    /// Runs when a user has got a social identity, by signing up with it or by pairing.
    Hook<UserId, const SocialIdentity&> socialIdentityLinked;

    /// Signs a user up.
    void open(UserId user, const std::optional<std::string>& locale);
    /// Gives a user a social identity that no other account holds, with its name and picture.
    void link(UserId user, const SocialIdentity& identity);
    /// The user who holds a social id; when nobody does, a stand-in that its owner takes over by signing up.
    UserId allocate(std::string_view socialId);

    /// Ends every token, and the channel whose name their holders know.
    void logOutEverywhere(UserId user);

    bool hasPushEnabled(UserId user) const;

    /// The me record, without a token.
    Json record(UserId user) const;
    /// Sends the me record to the user's running clients.
    void publish(UserId user);

private:
    Json updateSettings(const Call& call);
    Json updateProfile(const Call& call);
    Json updatePassword(const Call& call);
    Json checkEmail(const Call& call) const;
    Json checkUsername(const Call& call) const;

    Core& _core;
    Users& _users;
    Addresses& _addresses;
    Passwords& _passwords;
    Sessions& _sessions;
    SocialIdentities& _socialIdentities;
    PubSub& _pubSub;
};

}

#pragma once

#include "server/game/Matches.h"

namespace ombrix::server {

/// Matches with a friend from the social network who does not have the game yet.
///
/// The inviter knows such a friend only by name and picture, and plays on a contact with nobody at its other end. The
/// friend takes the match over by getting a social identity with that name and picture, or by showing the id of the
/// request that invited them. It then moves to a real contact, whose new id makes the inviter's client fetch the user.
class Invitations {
public:
    Invitations(Core& core, Accounts& accounts, Contacts& contacts, Matches& matches);

private:
    Json invite(const Call& call);
    void describe(Json& record, const Contact& contact) const;

    void claimByIdentity(UserId invited, const SocialIdentity& identity);
    void claimByRequests(const Call& call);
    void takeUp(const Contact& invitation, UserId invited);

    Core& _core;
    Contacts& _contacts;
    Matches& _matches;
};

}

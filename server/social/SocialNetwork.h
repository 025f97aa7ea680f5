#pragma once

#include "server/accounts/SocialIdentities.h"
#include "server/bucket/Bucket.h"
#include "server/people/Users.h"

namespace ombrix::server {

/// A small social network of everybody who has an identity on this server, who are all friends. Its graph lives
/// under "/graph/", read with an "access_token" that `SocialIdentities` issued:
///
/// | path | GET | POST |
/// |---|---|---|
/// | `me`, `ID` | the profile, with "permissions" and "apprequests" when "fields" asks | `batch`: deletes requests |
/// | `me/friends`, `me/invitable_friends` | those who play here, and those who do not | |
/// | `me/apprequests` | the requests to me | "message", "to" (ids and commas), "data": sends one |
/// | `me/permissions` | | "permissions" (names and commas): grants them |
/// | `me/og.likes` | | "object": a like, or an error whose message ends with ":" and the like's id |
/// | `me/likes/PAGE` | "data" holds the page while it is liked | likes it |
/// | `me/NAMESPACE:ACTION`, `ID/feed` | | an action or a post |
/// | `ID/picture` | the picture, with no token | |
///
/// "method=DELETE" removes a like or a request by its id. The phone's log-in sheet lists and makes identities at
/// "/graph/people" and opens a session at "/graph/sessions". That needs no password, so it answers only on loopback,
/// unless `Options::opensSocialLogIn`.
class SocialNetwork {
public:
    SocialNetwork(Core& core, Users& users, SocialIdentities& identities, Bucket& bucket);

private:
    Response people(const Call& call);
    Response addPerson(const Call& call);
    Response openSession(const Call& call);
    Response graph(const Call& call);
    Response picture(std::string_view id);

    Json get(const SocialIdentity& me, const std::vector<std::string>& path, const Call& call);
    Json post(const SocialIdentity& me, const std::vector<std::string>& path, const Call& call);
    Json remove(const SocialIdentity& me, const std::string& id);

    Json profile(const SocialIdentity& identity) const;
    Json friends(const SocialIdentity& me, bool whoPlay) const;
    Json requestsTo(const SocialIdentity& me) const;
    Json permissionsOf(const SocialIdentity& me) const;
    Json sendRequest(const SocialIdentity& me, const Call& call);
    Json like(const SocialIdentity& me, const std::string& object);
    void requireLocal(const Call& call) const;

    Core& _core;
    Users& _users;
    SocialIdentities& _identities;
    Bucket& _bucket;
};

}

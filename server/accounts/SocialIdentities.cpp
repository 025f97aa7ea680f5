/*
 * Keeps the social network's people and the access tokens issued for them. save and issueToken
 * fill the two tables; holderOf goes from a token's digest to an identity's id, and from there to
 * the person. Tokens carry no expiry, and issuing another leaves the earlier ones valid.
 */
#include "server/accounts/SocialIdentities.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

Json SocialIdentity::profile() const
{
    Json profile = { { "firstName", firstName }, { "lastName", lastName } };
    // A person without a picture gets no pictureUrl member at all, rather than an empty one.
    if (!pictureUrl.empty())
        profile["pictureUrl"] = pictureUrl;
    return profile;
}

SocialIdentities::SocialIdentities(Core& core)
    : _core(core)
{
    core.db().migrate("socialIdentities", { R"(
        CREATE TABLE social_identities (id TEXT PRIMARY KEY, first_name TEXT NOT NULL, last_name TEXT NOT NULL, picture_url TEXT NOT NULL);
        CREATE TABLE social_tokens (token_digest TEXT PRIMARY KEY, identity TEXT NOT NULL REFERENCES social_identities))" });
}

void SocialIdentities::save(const SocialIdentity& identity)
{
    // Updates a known row in place, since social_tokens refers to it by id.
    _core.db().run(R"(
        INSERT INTO social_identities VALUES (?1, ?2, ?3, ?4)
        ON CONFLICT DO UPDATE SET first_name = ?2, last_name = ?3, picture_url = ?4)",
        identity.id, identity.firstName, identity.lastName, identity.pictureUrl);
}

std::optional<SocialIdentity> SocialIdentities::find(std::string_view id) const
{
    const auto row = _core.db().find<std::string, std::string, std::string, std::string>(
        "SELECT id, first_name, last_name, picture_url FROM social_identities WHERE id = ?", id);
    // The tuple fills the struct by position. All four columns are strings, so a changed order in
    // the query or the struct would still compile and mix up the members.
    return row ? std::optional(std::make_from_tuple<SocialIdentity>(*row)) : std::nullopt;
}

std::vector<SocialIdentity> SocialIdentities::all() const
{
    std::vector<SocialIdentity> identities;
    for (auto row : _core.db().all<std::string, std::string, std::string, std::string>(
             "SELECT id, first_name, last_name, picture_url FROM social_identities ORDER BY first_name, last_name, id"))
        identities.push_back(std::make_from_tuple<SocialIdentity>(row));
    return identities;
}

std::string SocialIdentities::issueToken(std::string_view id)
{
    std::string token = randomToken();
    _core.db().run("INSERT INTO social_tokens VALUES (?, ?)", sha256(token), id);
    return token;
}

SocialIdentity SocialIdentities::holderOf(std::string_view token) const
{
    const auto id
        = _core.db().find<std::string>("SELECT identity FROM social_tokens WHERE token_digest = ?", sha256(token));
    // Only an unknown token throws the API error; the identity behind a known one is expected to
    // exist, as the column references it.
    return find(required(id, errors::INVALID_FB_TOKEN)).value();
}

}

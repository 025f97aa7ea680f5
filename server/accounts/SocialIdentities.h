#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// A person as the social network knows them, with or without an account here.
struct SocialIdentity {
    std::string id;
    std::string firstName;
    std::string lastName;
    /// Empty for none.
    std::string pictureUrl = {};

    /// The members that a new user's profile takes over.
    Json profile() const;
};

/// The social network's people and access tokens, as far as log-in and pairing need them.
class SocialIdentities {
public:
    explicit SocialIdentities(Core& core);

    /// Adds the identity, or updates the one with its id.
    void save(const SocialIdentity& identity);
    std::optional<SocialIdentity> find(std::string_view id) const;
    /// Everybody, by name.
    std::vector<SocialIdentity> all() const;

    std::string issueToken(std::string_view id);
    /// Throws "INVALID_FB_TOKEN".
    SocialIdentity holderOf(std::string_view token) const;

private:
    Core& _core;
};

}

#pragma once

#include "server/core/Core.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace ombrix::server {

/// The bot of production and staging builds, and that of test builds.
inline constexpr std::array BOT_IDS = { UserId { 1'000'000'000'000'001 }, UserId { 1'000'000'000'000'002 } };

/// The path of one of the bucket's pictures of people, picked by a number.
std::string avatarPath(std::uint64_t number);

inline bool isBot(UserId user)
{
    return std::ranges::find(BOT_IDS, user) != BOT_IDS.end();
}

/// Everybody the server knows, with their profiles and what each lets the others see of it.
class Users {
public:
    explicit Users(Core& core);

    /// A user with the default name and picture, who counts as a player once `noteConnection` has been called.
    /// `profile` holds members of a user record: "firstName", "pictureUrl" and the like.
    UserId create(const Json& profile = Json::object());
    void markDeleted(UserId user);

    bool exists(UserId user) const;
    /// The user that a client's text names. Throws "USER_NOT_FOUND".
    UserId named(std::string_view id) const;
    std::optional<UserId> findById(std::string_view id) const;
    std::optional<UserId> findByName(std::string_view username) const;
    std::optional<UserId> findBySocialId(std::string_view socialId) const;

    /// False for somebody whom a friend named before they signed up.
    bool hasSignedUp(UserId user) const;
    /// The humans who have signed up, last seen first.
    std::vector<UserId> players() const;
    void noteConnection(UserId user);

    std::string nameOf(UserId user) const;
    /// Throws "INVALID_INPUT" for a malformed or reserved name, "ALREADY_TAKEN" for somebody else's.
    void checkName(std::string_view username, std::optional<UserId> wantedBy) const;
    /// A player chooses a name once; afterwards this throws "USERNAME_LOCKED".
    void rename(UserId user, std::string_view username);
    bool canRename(UserId user) const;

    std::optional<std::string> socialIdOf(UserId user) const;
    void setSocialId(UserId user, const std::optional<std::string>& socialId);

    /// Members not given stay.
    void updateProfile(UserId user, const Json& members);
    /// "showLastName", "showLocation", "showBirthdate", "showGender" and "appearInSearch".
    Json privacyOf(UserId user) const;
    void updatePrivacy(UserId user, const Json& settings);
    bool appearsInSearch(UserId user) const;

    /// The user record as other players get it.
    Json publicRecord(UserId user) const;
    /// The same for many users at once, by id; an unknown id has none.
    std::map<UserId, Json> publicRecords(const std::vector<UserId>& users) const;
    /// The same with nothing hidden, for its owner.
    Json fullRecord(UserId user) const;

private:
    void seedBots();
    Json recordOf(UserId user, const std::string& username, const std::optional<std::string>& socialId,
        const Json& profile, std::optional<double> lastConnection, bool isDeleted) const;

    Core& _core;
};

}

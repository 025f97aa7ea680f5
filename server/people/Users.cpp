/*
 * Keeps one row per user and turns it into the JSON records that clients see. `create` adds a user
 * with a default name, and the first `noteConnection` makes them a player. Two columns hold JSON:
 * `profile` is merged into the record, while `privacy` holds chosen settings that `privacyFrom`
 * completes with defaults. All records are built by `recordOf`; the public ones then pass through
 * `withheld`, which blanks what the owner hides. The bots live in the same table, with ids below
 * those of the players.
 */
#include "server/people/Users.h"

#include "server/services/Apps.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

// Divides bots from people: `players` lists ids from here upwards, and `create` hands out none
// below.
constexpr UserId FIRST_PLAYER_ID { 1'000'000'000'001'001 };
constexpr int AVATAR_COUNT = 12;

// `checkName` refuses this prefix, so nobody can choose a name that a later user would get by
// default.
constexpr std::string_view DEFAULT_NAME_PREFIX = "kiv_";
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789_.";
constexpr std::size_t SHORTEST_NAME = 2;
constexpr std::size_t LONGEST_NAME = 25;

// The size is tied to `BOT_IDS`: too many names do not compile, but a missing one would silently
// be empty.
constexpr std::array<std::string_view, BOT_IDS.size()> BOT_USERNAMES = { "ombot", "ombot.test" };

// A row drives everything about a setting: its default, whether `updatePrivacy` accepts its name,
// and which member `withheld` blanks. A null `shownMember` means that no member depends on it.
struct PrivacySetting {
    const char* name;
    bool isOnAtFirst;
    /// The profile member that others see only while the setting is on.
    const char* shownMember;
};

constexpr PrivacySetting PRIVACY_SETTINGS[] = {
    { "showLocation", true, "location" },
    { "showBirthdate", false, "birthdate" },
    { "showGender", false, "gender" },
    { "showLastName", true, "lastName" },
    { "appearInSearch", true, nullptr },
};

std::string defaultName(UserId user)
{
    return std::string(DEFAULT_NAME_PREFIX) + user.text();
}

std::string avatarPath(UserId user)
{
    // The qualified call reaches the overload from the header, which the function here would
    // otherwise hide.
    return isBot(user) ? "/static/avatars/bot.png" : server::avatarPath(user.value);
}

}

std::string avatarPath(std::uint64_t number)
{
    // The remainder runs from 0 to 11 and the files from 1 to 12. The number 1000000000001001
    // leaves 9 and gets "10.png".
    return fmt::format("/static/avatars/{}.png", number % AVATAR_COUNT + 1);
}

Users::Users(Core& core)
    : _core(core)
{
    // A null `last_connection` marks somebody who has not signed up yet. `social_id` may be null
    // in many rows, since SQLite's UNIQUE does not compare nulls.
    core.db().migrate("users", { R"(
        CREATE TABLE users (
            id INTEGER PRIMARY KEY,
            username TEXT NOT NULL UNIQUE,
            social_id TEXT UNIQUE,
            profile TEXT NOT NULL,
            privacy TEXT NOT NULL DEFAULT '{}',
            last_connection REAL,
            is_deleted INTEGER NOT NULL DEFAULT 0))" });
    seedBots();
}

void Users::seedBots()
{
    for (std::size_t i = 0; i < BOT_IDS.size(); ++i) {
        // Runs at every start, so existing rows are ignored. The 0 is not null, which makes a bot
        // count as signed up.
        _core.db().run("INSERT OR IGNORE INTO users (id, username, profile, last_connection) VALUES (?, ?, ?, 0)",
            BOT_IDS[i], BOT_USERNAMES[i], Json { { "firstName", "Ombot" } });
    }
}

UserId Users::create(const Json& profile)
{
    // With just the bots stored, the highest id plus one is 1000000000000003, so the first player
    // gets `FIRST_PLAYER_ID`; the next gets one more. The seeded bots matter here: in an empty
    // table max(id) is null, and so would be the whole expression.
    const auto id = _core.db().get<UserId>("SELECT max(max(id) + 1, ?) FROM users", FIRST_PLAYER_ID);
    _core.db().run("INSERT INTO users (id, username, profile) VALUES (?, ?, ?)", id, defaultName(id), profile);
    return id;
}

void Users::markDeleted(UserId user)
{
    // The row stays, so references to it hold and its username remains taken. Clearing the social
    // id frees it for another user.
    _core.db().run("UPDATE users SET is_deleted = 1, social_id = NULL WHERE id = ?", user);
}

bool Users::exists(UserId user) const
{
    return _core.db().exists("SELECT 1 FROM users WHERE id = ?", user);
}

std::optional<UserId> Users::findById(std::string_view id) const
{
    const auto user = UserId::parse(id);
    return user && exists(*user) ? user : std::nullopt;
}

UserId Users::named(std::string_view id) const
{
    return required(findById(id), errors::USER_NOT_FOUND);
}

std::optional<UserId> Users::findByName(std::string_view username) const
{
    // Only the searched text is folded, so " Ada " finds "ada". This relies on stored names being
    // lower case, which `checkName` enforces.
    return _core.db().find<UserId>("SELECT id FROM users WHERE username = lower(trim(?))", username);
}

std::optional<UserId> Users::findBySocialId(std::string_view socialId) const
{
    return _core.db().find<UserId>("SELECT id FROM users WHERE social_id = ?", socialId);
}

bool Users::hasSignedUp(UserId user) const
{
    return _core.db().exists("SELECT 1 FROM users WHERE id = ? AND last_connection IS NOT NULL", user);
}

std::vector<UserId> Users::players() const
{
    // The id breaks ties, so players with equal times keep a stable order.
    return _core.db().all<UserId>(R"(
        SELECT id FROM users WHERE id >= ? AND last_connection IS NOT NULL AND NOT is_deleted
        ORDER BY last_connection DESC, id DESC)",
        FIRST_PLAYER_ID);
}

void Users::noteConnection(UserId user)
{
    _core.db().run("UPDATE users SET last_connection = ? WHERE id = ?", _core.now(), user);
}

std::string Users::nameOf(UserId user) const
{
    return _core.db().get<std::string>("SELECT username FROM users WHERE id = ?", user);
}

void Users::checkName(std::string_view username, std::optional<UserId> wantedBy) const
{
    // The user's present name passes before the rules, since a default name would fail the prefix
    // check below.
    if (wantedBy && username == nameOf(*wantedBy))
        return;
    require(username.size() >= SHORTEST_NAME && username.size() <= LONGEST_NAME);
    // `front` needs the length check above, as it is undefined on an empty name. "a.b" passes;
    // "_ab" and "9ab" do not.
    require(username.front() >= 'a' && username.front() <= 'z'
        && username.find_first_not_of(NAME_CHARACTERS) == std::string_view::npos);
    require(!username.starts_with(DEFAULT_NAME_PREFIX));
    require(!findByName(username), errors::ALREADY_TAKEN);
}

void Users::rename(UserId user, std::string_view username)
{
    // Sending the unchanged name is no rename, so it passes even once the name is locked.
    require(username == nameOf(user) || canRename(user), errors::USERNAME_LOCKED);
    checkName(username, user);
    _core.db().run("UPDATE users SET username = ? WHERE id = ?", username, user);
}

bool Users::canRename(UserId user) const
{
    // The default name itself is the mark of an unused rename. As `checkName` refuses its prefix,
    // a chosen name cannot lead back to it.
    return nameOf(user) == defaultName(user);
}

std::optional<std::string> Users::socialIdOf(UserId user) const
{
    return _core.db().get<std::optional<std::string>>("SELECT social_id FROM users WHERE id = ?", user);
}

void Users::setSocialId(UserId user, const std::optional<std::string>& socialId)
{
    _core.db().run("UPDATE users SET social_id = ? WHERE id = ?", socialId, user);
}

void Users::updateProfile(UserId user, const Json& members)
{
    // SQLite's json_patch merges: a null removes the member, and nested objects are merged as
    // well.
    _core.db().run("UPDATE users SET profile = json_patch(profile, ?) WHERE id = ?", members, user);
}

namespace {

/// Every setting, from those that the user chose.
Json privacyFrom(const Json& chosen)
{
    Json settings;
    // A user who has chosen nothing stores "{}" and gets `showLocation` true and `showBirthdate`
    // false.
    for (const PrivacySetting& setting : PRIVACY_SETTINGS)
        settings[setting.name] = chosen.value(setting.name, setting.isOnAtFirst);
    return settings;
}

Json withheld(Json record, const Json& privacy)
{
    for (const PrivacySetting& setting : PRIVACY_SETTINGS) {
        // Null and not absent: a client that saw the member earlier has to forget it.
        if (setting.shownMember && privacy[setting.name] == false && record.contains(setting.shownMember))
            record[setting.shownMember] = nullptr;
    }
    return record;
}

}

Json Users::privacyOf(UserId user) const
{
    return privacyFrom(_core.db().get<Json>("SELECT privacy FROM users WHERE id = ?", user));
}

void Users::updatePrivacy(UserId user, const Json& settings)
{
    Json privacy = privacyOf(user);
    for (const auto& [name, isOn] : settings.items()) {
        // `privacy` holds every known setting, so a missing name is an unknown one. Nothing is
        // stored until the loop ends, so one bad entry leaves the old settings as they were.
        require(privacy.contains(name) && isOn.is_boolean());
        privacy[name] = isOn;
    }
    _core.db().run("UPDATE users SET privacy = ? WHERE id = ?", privacy, user);
}

bool Users::appearsInSearch(UserId user) const
{
    return privacyOf(user)["appearInSearch"].get<bool>();
}

Json Users::publicRecord(UserId user) const
{
    return withheld(fullRecord(user), privacyOf(user));
}

std::map<UserId, Json> Users::publicRecords(const std::vector<UserId>& users) const
{
    // One query serves all users, with the ids bound as a single JSON array. The map sorts by id,
    // not in the order asked for, and a repeated id appears once.
    std::map<UserId, Json> records;
    for (auto [user, username, socialId, profile, lastConnection, isDeleted, privacy] :
        _core.db().all<UserId, std::string, std::optional<std::string>, Json, std::optional<double>, bool, Json>(R"(
            SELECT id, username, social_id, profile, last_connection, is_deleted, privacy FROM users
            WHERE id IN (SELECT value FROM json_each(?)))",
            numbersOf(users)))
        records.emplace(user,
            withheld(recordOf(user, username, socialId, profile, lastConnection, isDeleted), privacyFrom(privacy)));
    return records;
}

Json Users::fullRecord(UserId user) const
{
    const auto [username, socialId, profile, lastConnection, isDeleted]
        = _core.db().get<std::string, std::optional<std::string>, Json, std::optional<double>, bool>(
            "SELECT username, social_id, profile, last_connection, is_deleted FROM users WHERE id = ?", user);
    return recordOf(user, username, socialId, profile, lastConnection, isDeleted);
}

Json Users::recordOf(UserId user, const std::string& username, const std::optional<std::string>& socialId,
    const Json& profile, std::optional<double> lastConnection, bool isDeleted) const
{
    Json record = {
        { "userId", user },
        { "username", username },
        { "pictureUrl", _core.options().origin() + avatarPath(user) },
        { "appIds", Json::array() },
        { "lastConnection", Json::object() },
    };
    // Laid over the defaults, so a profile's own `pictureUrl` replaces the stock avatar. The
    // social id comes later and wins over a `facebookId` in the profile.
    record.update(profile);
    if (socialId)
        record["facebookId"] = *socialId;
    // Those who have not signed up keep the empty `appIds` and `lastConnection`. A bot's stored 0
    // is swapped for the present time, so it looks as if it had just been online.
    if (lastConnection) {
        record["appIds"].push_back(GAME_APP_ID);
        record["lastConnection"][std::string(GAME_APP_ID)]
            = static_cast<std::int64_t>(isBot(user) ? _core.now() : *lastConnection);
    }
    if (isDeleted)
        record["isDeleted"] = true;
    return record;
}

}

/*
 * Records which user played on which device and tells a client which accounts it could log in to
 * again. Login and the device login route feed the table through noteUse; init reads it back by
 * the device ids in the call and turns each user into a record with potentialAccount. Both paths
 * take their ids from deviceIdsIn, so they agree on which ones count.
 */
#include "server/accounts/Devices.h"

namespace ombrix::server {

namespace {

constexpr int MOST_ACCOUNTS_LISTED = 5;
constexpr std::size_t LONGEST_DEVICE_ID = 200;
/// What every device reports whose owner has refused tracking.
constexpr std::string_view BLANK_DEVICE_ID = "00000000-0000-0000-0000-000000000000";

/// Sign-up names a device by "deviceId", every other call by up to two "deviceIds". The advertising id is left out:
/// every advertiser knows it.
std::vector<std::string> deviceIdsIn(const Call& call)
{
    std::vector<std::string> ids = { call.optionalText("deviceId").value_or("") };
    if (call.has("deviceIds")) {
        const Json block = call.object("deviceIds");
        ids.insert(ids.end(), { textAt(block, "IDFV"), textAt(block, "ID") });
    }
    // Without this filter, devices that report the blank id would all share one list of accounts.
    // Unusable ids are dropped without an error, so the result may be empty.
    std::erase_if(ids,
        [](const std::string& id) { return id.empty() || id.size() > LONGEST_DEVICE_ID || id == BLANK_DEVICE_ID; });
    return ids;
}

}

Devices::Devices(Core& core, Apps& apps, Users& users, Addresses& addresses)
    : _core(core)
    , _apps(apps)
    , _users(users)
    , _addresses(addresses)
{
    core.db().migrate("devices", { R"(
        CREATE TABLE device_uses (
            device TEXT NOT NULL,
            user INTEGER NOT NULL REFERENCES users,
            used_at REAL NOT NULL,
            PRIMARY KEY (device, user)))" });

    core.router().api(Access::Public, "/client/device/init", std::bind_front(&Devices::init, this));
    // The push token that comes with this call is not kept: notifications travel on the user's channel.
    core.router().api(Access::Public, "/client/device/login", [this](const Call& call) {
        if (call.optionalCaller())
            noteUse(call, call.caller());
        return success();
    });
}

void Devices::noteUse(const Call& call, UserId user)
{
    _users.noteConnection(user);
    // REPLACE deletes the old row for this device and user and inserts a new one with the highest
    // rowid; init relies on that to put the latest use first.
    for (const std::string& device : deviceIdsIn(call))
        _core.db().run("REPLACE INTO device_uses VALUES (?, ?, ?)", device, user, _core.now());
}

Json Devices::init(const Call& call) const
{
    const auto uses = _core.db().all<UserId, double>(R"(
        SELECT user, max(used_at) FROM device_uses WHERE device IN (SELECT value FROM json_each(?))
        GROUP BY user ORDER BY max(rowid) DESC LIMIT ?)",
        Json(deviceIdsIn(call)), MOST_ACCOUNTS_LISTED);

    Json accounts = Json::object();
    for (auto [user, usedAt] : uses) {
        Json account = potentialAccount(user, usedAt);
        // A user with neither a social id nor an e-mail address has no method to offer, so the
        // account is not listed.
        if (!account["loginMethods"].empty())
            accounts[user.text()] = std::move(account);
    }
    // The caller is added after the limit of five, so up to six accounts can be listed. An entry
    // for the same user from the table is replaced.
    if (const auto holder = call.optionalCaller()) {
        Json account = potentialAccount(*holder, _core.now());
        account["loginMethods"].push_back("SSO");
        accounts[holder->text()] = std::move(account);
    }
    return { { "apps", _apps.records() }, { "accounts", accounts } };
}

Json Devices::potentialAccount(UserId user, double lastUse) const
{
    Json account = _users.publicRecord(user);
    // Seconds become milliseconds: 12.5 is sent as 12500.
    account["lastConnectionTime"] = static_cast<std::int64_t>(lastUse * 1000);
    account["loginMethods"] = Json::array();
    if (_users.socialIdOf(user))
        account["loginMethods"].push_back("Facebook");
    if (const auto email = _addresses.mainEmailOf(user)) {
        account["email"] = *email;
        account["loginMethods"].push_back("Password");
    }
    return account;
}

}

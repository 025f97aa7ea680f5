/*
 * Answers a client's first call and its regular refreshes with one JSON object gathered from the
 * other modules. Both go through snapshot, which starts from the subscription data and adds the
 * parts that are asked for. The client chooses the parts in init, while refresh has a fixed list
 * and adds what was removed since the client's last update.
 */
#include "server/client/ClientSync.h"

#include "base/Text.h"

#include <algorithm>

namespace ombrix::server {

namespace {

constexpr int REFRESH_MILLISECONDS = 15'000;

}

ClientSync::ClientSync(Core& core, Modules modules)
    : _core(core)
    , _modules(modules)
{
    Router& router = core.router();
    router.api(Access::Private, "/client/init", std::bind_front(&ClientSync::init, this));
    router.api(Access::Private, "/client/refresh", std::bind_front(&ClientSync::refresh, this));
    router.api(
        Access::Private, "/realtime/subscribe", [this](const Call& call) { return subscription(call.caller()); });
    router.api(Access::Public, "/time/get", [this](const Call&) { return Json { { "time", _core.now() } }; });
}

// The build kind and the device token are optional and are tied to the session by its "authToken".
// They are stored before the snapshot is taken.
Json ClientSync::init(const Call& call)
{
    _modules.devices.noteUse(call, call.caller());
    if (const auto kind = call.optionalText("appBuildKind"))
        _modules.sessions.setBuildKind(call.text("authToken"), *kind);
    if (const auto deviceToken = call.optionalText("deviceToken"))
        _modules.push.attach(*deviceToken, call.caller(), call.text("authToken"));
    return snapshot(call.caller(), call.texts("fields"));
}

/// A client merges what it gets, so sending everything again is as good as sending what has changed.
Json ClientSync::refresh(const Call& call)
{
    Json answer = snapshot(call.caller(), { "users", "contacts", "groups", "pendingReminders" });
    // Merging adds and replaces but cannot take anything away, so lost contacts and groups have to
    // be named separately.
    answer["delete"] = _modules.chats.removalsSince(call.caller(), call.number("latestUpdateTime"));
    return answer;
}

Json ClientSync::subscription(UserId user)
{
    return {
        { "updateTime", numberToText(_core.now()) },
        { "refreshRate", REFRESH_MILLISECONDS },
        { "channel", _modules.pubSub.channelRecord(user) },
    };
}

// Field names that are not known here are passed over without an error. The contacts are looked up
// once and serve both "users" and "contacts".
Json ClientSync::snapshot(UserId user, const std::vector<std::string>& fields)
{
    const auto isWanted = [&](std::string_view field) { return std::ranges::count(fields, field) > 0; };
    const auto contacts = _modules.contacts.of(user);

    // Comes first so that "updateTime" is read before the records are. Something removed after
    // that is then not earlier than the time the client holds.
    Json answer = subscription(user);
    if (isWanted("users")) {
        Json users = { { user.text(), _modules.accounts.record(user) } };
        setMembers(users, _modules.contacts.userRecords(contacts));
        // Group members are added only along with the groups that refer to them.
        if (isWanted("groups"))
            setMembers(users, _modules.groups.userRecords(user));
        answer["users"] = std::move(users);
    }
    if (isWanted("contacts"))
        answer["contacts"] = _modules.contacts.records(contacts);
    if (isWanted("groups"))
        answer["groups"] = _modules.groups.records(user);
    if (isWanted("pendingReminders"))
        answer["pendingReminders"] = _modules.addresses.reminders(user);
    // Never unasked: the game fetches its suggestions only while this count is 0.
    if (isWanted("suggestedContactsCount"))
        answer["suggestedContactsCount"] = _modules.suggestions.suggestedTo(user).size();
    // Cut to whole seconds: 1000.9 is sent as 1000.
    if (isWanted("serverTime"))
        answer["serverTime"] = static_cast<std::int64_t>(_core.now());
    if (isWanted("app")) {
        answer["app"] = _modules.apps.records();
        answer["availableAppIds"] = Json::array({ GAME_APP_ID });
    }
    return answer;
}

}

#include "server/services/Push.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

Push::Push(Core& core, Accounts& accounts, Sessions& sessions, PubSub& pubSub)
    : _core(core)
    , _accounts(accounts)
    , _pubSub(pubSub)
{
    core.db().migrate("push",
        { R"(
        CREATE TABLE push_devices (token TEXT PRIMARY KEY, user INTEGER REFERENCES users))",
            // Which session tied a phone to its user was not kept, so those phones wait until their app reports again.
            R"(
        ALTER TABLE push_devices ADD COLUMN session TEXT;
        UPDATE push_devices SET user = NULL;
        CREATE INDEX push_devices_by_session ON push_devices (session))" });
    sessions.ended.add([this](const std::string& session) {
        _core.db().run("UPDATE push_devices SET user = NULL, session = NULL WHERE session = ?", session);
    });

    // A token only names the channel on which a phone listens, and the channel's name is its secret.
    core.router().post(REGISTER_PATH, [this](const Call&) {
        const std::string token = randomToken();
        _core.db().run("INSERT INTO push_devices (token) VALUES (?)", token);
        return Response::json({ { "token", token }, { "subscribeKey", PubSub::SUBSCRIBE_KEY } });
    });
}

void Push::attach(std::string_view deviceToken, UserId user, std::string_view authToken)
{
    _core.db().run("UPDATE push_devices SET user = ?, session = ? WHERE token = ?", user, Sessions::digestOf(authToken),
        deviceToken);
}

void Push::notify(UserId recipient, const std::string& text, const Json& parameters)
{
    if (!_accounts.hasPushEnabled(recipient))
        return;
    const Json message = { { "notification", { { "text", text }, { "parameters", parameters } } } };
    for (const auto& token : _core.db().all<std::string>("SELECT token FROM push_devices WHERE user = ?", recipient))
        _pubSub.publishOn(token, message);
}

}

#include "server/services/Push.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

Push::Push(Core& core, Accounts& accounts, PubSub& pubSub)
    : _core(core)
    , _accounts(accounts)
    , _pubSub(pubSub)
{
    core.db().migrate("push", { R"(
        CREATE TABLE push_devices (token TEXT PRIMARY KEY, user INTEGER REFERENCES users))" });

    // A token only names the channel on which a phone listens, and the channel's name is its secret.
    core.router().post(REGISTER_PATH, [this](const Call&) {
        const std::string token = randomToken();
        _core.db().run("INSERT INTO push_devices (token) VALUES (?)", token);
        return Response::json({ { "token", token }, { "subscribeKey", PubSub::SUBSCRIBE_KEY } });
    });
}

void Push::attach(std::string_view deviceToken, UserId user)
{
    _core.db().run("UPDATE push_devices SET user = ? WHERE token = ?", user, deviceToken);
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

#pragma once

#include "server/accounts/Accounts.h"

namespace ombrix::server {

/// Stands in for the phones' push services. A phone registers for a device token, which its app reports at
/// "/client/init" as "deviceToken", and then follows the channel of that name through `PubSub`: each notification
/// arrives there as `{"notification": {"text", "parameters"}}`. A phone hears its user only while the session that
/// reported its token lasts: a log-out, or a password reset that ends every session, silences it until the app reports
/// the token again.
class Push {
public:
    static constexpr auto REGISTER_PATH = "/push/register";

    Push(Core& core, Accounts& accounts, Sessions& sessions, PubSub& pubSub);

    /// Ties the token to the user who runs the app on that phone now, for as long as the session with that auth token
    /// lasts. An unknown device token does nothing.
    void attach(std::string_view deviceToken, UserId user, std::string_view authToken);

    /// Goes to each phone of the user, unless the account has its notifications off.
    void notify(UserId recipient, const std::string& text, const Json& parameters = Json::object());

private:
    Core& _core;
    Accounts& _accounts;
    PubSub& _pubSub;
};

}

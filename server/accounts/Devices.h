#pragma once

#include "server/accounts/Addresses.h"
#include "server/people/Users.h"
#include "server/services/Apps.h"

namespace ombrix::server {

/// Remembers which accounts were used on which device, for the welcome-back page. A device id never earns a token.
class Devices {
public:
    Devices(Core& core, Apps& apps, Users& users, Addresses& addresses);

    /// Notes that the user is playing now, on the device that the call names.
    void noteUse(const Call& call, UserId user);

private:
    Json init(const Call& call) const;
    Json potentialAccount(UserId user, double lastUse) const;

    Core& _core;
    Apps& _apps;
    Users& _users;
    Addresses& _addresses;
};

}

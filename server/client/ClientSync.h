/*
 * Declares the class that builds the answers to a client's init and refresh calls from the records
 * of many modules.
 */
#pragma once

#include "server/accounts/Devices.h"
#include "server/chat/Groups.h"
#include "server/people/Suggestions.h"
#include "server/services/Push.h"

namespace ombrix::server {

/// Brings a logged-in client up to date in one answer.
class ClientSync {
public:
    // Bundles references, so that copying it copies no module. The modules must outlive the
    // ClientSync that holds it.
    struct Modules {
        Apps& apps;
        Accounts& accounts;
        Sessions& sessions;
        Addresses& addresses;
        Devices& devices;
        Chats& chats;
        Contacts& contacts;
        Groups& groups;
        Suggestions& suggestions;
        PubSub& pubSub;
        Push& push;
    };

    ClientSync(Core& core, Modules modules);

private:
    Json init(const Call& call);
    Json refresh(const Call& call);

    Json subscription(UserId user);
    Json snapshot(UserId user, const std::vector<std::string>& fields);

    Core& _core;
    Modules _modules;
};

}

/*
 * Builds the whole server as one object: the options make the core, and the modules after it are
 * constructed in the order of their declaration, each handed references to members that already
 * exist. The account modules create their tables in their constructors, so a finished Server has
 * those in place. They also keep the references they are given, so a Server must stay where it was
 * built. Destruction runs in reverse, so what a module refers to outlives it.
 */
#pragma once

#include "server/accounts/Login.h"
#include "server/chat/Messaging.h"
#include "server/client/ClientSync.h"
#include "server/client/Notifications.h"
#include "server/game/Feedback.h"
#include "server/game/Invitations.h"
#include "server/game/Matching.h"
#include "server/game/Polls.h"
#include "server/game/Shop.h"
#include "server/services/Nearby.h"
#include "server/services/Tracking.h"
#include "server/social/SocialNetwork.h"

namespace ombrix::server {

/// The core with every module. A module uses only those listed above it; it reaches later ones through a `Hook`.
struct Server {
    explicit Server(Options options)
        : core(std::move(options))
    {
    }

    // Must stay first, because the initialisers below take a reference to it.
    Core core;

    Apps apps { core };
    Outbox outbox { core };
    Users users { core };
    PubSub pubSub { core };
    Tracking tracking { core };
    Nearby nearby { core };

    Sessions sessions { core };
    Passwords passwords { core };
    Addresses addresses { core };
    SocialIdentities socialIdentities { core };
    Accounts accounts { core, users, addresses, passwords, sessions, socialIdentities, pubSub };
    MailLinks mailLinks { core, accounts, addresses, passwords, outbox };
    Pairing pairing { core, users, accounts, addresses, socialIdentities, mailLinks, outbox };
    Devices devices { core, apps, users, addresses };
    // The inner braces fill Login::Modules by position, so their order has to follow that of its
    // fields.
    Login login { core,
        { users, accounts, addresses, passwords, sessions, socialIdentities, mailLinks, pairing, devices } };
    Push push { core, accounts, sessions, pubSub };

    Chats chats { core, pubSub };
    Contacts contacts { core, users, chats };
    Suggestions suggestions { core, users, contacts };
    Directory directory { core, users, addresses, accounts, contacts };
    Groups groups { core, users, contacts, directory, chats, pubSub };
    Uploads uploads { core, chats, contacts };
    Messaging messaging { core, chats, contacts, groups, directory, uploads };

    ClientSync clientSync { core,
        { apps, accounts, sessions, addresses, devices, chats, contacts, groups, suggestions, pubSub, push } };

    Bucket bucket { core };
    Catalogue catalogue { bucket };
    SocialNetwork socialNetwork { core, users, socialIdentities, bucket };
    Wallets wallets { core, accounts };
    CustomModels customModels { core, catalogue, tracking, wallets };
    Shop shop { core, { catalogue, users, sessions, socialIdentities, wallets, customModels } };
    Matches matches { core, contacts, suggestions, wallets };
    Invitations invitations { core, accounts, contacts, matches };
    Matching matching { core, suggestions, customModels };
    Notifications notifications { core, users, contacts, chats, matches, push };
    Feedback feedback { core };
    Polls polls { core };
};

}

#pragma once

#include "server/chat/Groups.h"
#include "server/chat/Uploads.h"

namespace ombrix::server {

/// The chat routes, which are the same under a contact's path and under a group's.
class Messaging {
public:
    Messaging(Core& core, Chats& chats, Contacts& contacts, Groups& groups, Directory& directory, Uploads& uploads);

private:
    /// Finds the chat that a call names, or throws when the caller has no right to it.
    using ChatFinder = std::function<ConnectionId(const Call&)>;

    void addRoutes(Router& router, const std::string& base, const ChatFinder& readable, const ChatFinder& writable);

    Json getPage(const Call& call, ConnectionId chat);
    Json send(const Call& call, ConnectionId chat);
    Json updateContact(const Call& call);

    Chats& _chats;
    Contacts& _contacts;
    Directory& _directory;
    Uploads& _uploads;
};

}

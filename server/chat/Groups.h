#pragma once

#include "server/people/Directory.h"

namespace ombrix::server {

/// Chats of more than two. Every member may invite and rename; each change is noted in the chat and pushed to the
/// others.
class Groups {
public:
    Groups(Core& core, Users& users, Contacts& contacts, Directory& directory, Chats& chats, PubSub& pubSub);

    /// The group in the call's path. Throws "NOT_FOUND" unless the caller is a member.
    ConnectionId namedIn(const Call& call) const;

    /// The member's group records by group id, and the records of everybody else in them by user id.
    Json records(UserId member) const;
    Json userRecords(UserId member) const;

private:
    struct Guests {
        std::vector<UserId> users;
        /// Of people without an account.
        std::vector<std::string> identifiers;
    };

    Json create(const Call& call);
    Json add(const Call& call);
    Json update(const Call& call);
    Json leave(const Call& call);

    Guests guestsIn(const Call& call) const;
    void admit(ConnectionId group, UserId host, const Guests& guests);
    void announce(ConnectionId group, UserId author, const Json& event);
    std::vector<std::string> pendingIdentifiers(ConnectionId group) const;
    Json record(ConnectionId group, UserId member) const;

    Core& _core;
    Users& _users;
    Contacts& _contacts;
    Directory& _directory;
    Chats& _chats;
    PubSub& _pubSub;
};

}

#pragma once

#include "server/chat/Chats.h"
#include "server/people/Users.h"

namespace ombrix::server {

/// The link between two users, seen from one of them. Both know it by the same id.
struct Contact {
    ConnectionId id;
    UserId viewer;
    /// None for an invitation: a contact with somebody who has no account.
    std::optional<UserId> other;
};

/// Who knows whom, and who has blocked whom. Two users have at most one contact.
class Contacts {
public:
    Contacts(Core& core, Users& users, Chats& chats);

    /// Adds members to a contact record, for its viewer.
    Hook<Json&, const Contact&> describing;

    std::optional<Contact> find(ConnectionId id, UserId viewer) const;
    /// Throws "NOT_FOUND" unless the viewer is one of its two users.
    Contact get(ConnectionId id, UserId viewer) const;
    /// The same for the caller and the `{contact}` of the call's path.
    Contact namedIn(const Call& call) const;
    std::optional<Contact> between(UserId viewer, UserId other) const;
    /// Without the invitations, which a client learns of through their matches alone.
    std::vector<Contact> of(UserId viewer) const;
    std::vector<Contact> invitationsOf(UserId viewer) const;

    /// The contact between two different users, made if there is none.
    Contact connect(UserId viewer, UserId other);
    /// The viewer's contact with somebody known only by an identifier ("facebookId_..."), made if there is none.
    Contact invite(UserId viewer, std::string_view identifier);
    /// Deletes the contact with its chat and every row that references it, and tells both users.
    void remove(ConnectionId id);

    /// Whether the viewer has blocked the other.
    bool isBlocking(const Contact& contact) const;
    /// Whether either has blocked the other.
    bool isBlocked(UserId one, UserId another) const;
    /// Throws "NOT_AVAILABLE" when either side has blocked the other.
    void requireUnblocked(const Contact& contact) const;

    Json record(const Contact& contact) const;
    /// The viewer's contact records by contact id, and those of their users by user id.
    Json records(const std::vector<Contact>& contacts) const;
    Json userRecords(const std::vector<Contact>& contacts) const;

private:
    Json list(const Call& call) const;
    Json block(const Call& call);
    Json unblock(const Call& call);

    bool hasBlock(ConnectionId id) const;
    Json record(const Contact& contact, bool isBlocking, const std::optional<std::string>& identifier, Json chat) const;

    Core& _core;
    Users& _users;
    Chats& _chats;
};

}

#pragma once

#include "server/services/PubSub.h"

#include <map>
#include <optional>
#include <vector>

namespace ombrix::server {

enum class ConnectionKind { Contact, Group };

/// The member name of a kind's records in real-time messages and lists of deletions.
inline const char* keyOf(ConnectionKind kind)
{
    return kind == ConnectionKind::Contact ? "contact" : "group";
}

struct Draft {
    UserId sender;
    std::string type;
    /// The text of a "text" message; JSON text for every other type.
    std::string data;
    std::optional<Json> appData = {};
    /// The sender's own time stamp, by which a message sent twice is recognised.
    std::optional<std::string> sentStamp = {};
    /// Whether the sender lets the others be notified of the message.
    bool canNotify = true;
};

/// The chat that every contact and group carries: its members, its messages and how far each member has read.
/// A contact or group takes its id from its chat.
class Chats {
public:
    static constexpr std::size_t PAGE_SIZE = 20;

    Chats(Core& core, PubSub& pubSub);

    ConnectionId create(ConnectionKind kind);
    /// Deletes the chat with every row that references it, and tells the members.
    void remove(ConnectionId chat);

    /// Returns false for somebody who is a member already.
    bool addMember(ConnectionId chat, UserId user);
    /// Tells the user's clients to drop the contact or group.
    void removeMember(ConnectionId chat, UserId user);
    bool hasMember(ConnectionId chat, UserId user) const;
    bool hadMember(ConnectionId chat, UserId user) const;
    /// In the order in which they joined.
    std::vector<UserId> members(ConnectionId chat) const;
    std::vector<ConnectionId> of(UserId member, ConnectionKind kind) const;
    /// The "delete" member of a refresh answer: what the user has lost since a time, by kind and id.
    Json removalsSince(UserId user, double time) const;

    /// Stores a message, pushes it to the other members and returns its record. A repeat only returns the record.
    Json post(ConnectionId chat, const Draft& draft);
    /// Runs for each member but the sender who may be notified of a new message: the sender allows it, and the
    /// member has not silenced the chat.
    Hook<UserId, const Draft&> delivered;
    /// The chat record with the latest "messages" before a time, newest first, and "hasMore".
    Json page(ConnectionId chat, UserId reader, std::optional<double> olderThan) const;
    /// Up to a message's time, or to the end.
    void markRead(ConnectionId chat, UserId reader, std::optional<double> sentAt = {});
    void setNotifying(ConnectionId chat, UserId member, bool isNotifying);

    Json record(ConnectionId chat, UserId reader) const;
    /// The same for many chats at once, by id; a chat that the reader is not in has none.
    std::map<ConnectionId, Json> records(const std::vector<ConnectionId>& chats, UserId reader) const;
    int senderCount(ConnectionId chat) const;

private:
    ConnectionKind kindOf(ConnectionId chat) const;
    bool isNotifying(ConnectionId chat, UserId member) const;
    std::int64_t latestTime(ConnectionId chat) const;
    std::vector<Json> messagesBefore(ConnectionId chat, std::int64_t time, std::size_t count) const;
    static Json messageRecord(std::int64_t sentAt, UserId sender, const std::string& type, const std::string& data,
        const std::optional<Json>& appData);
    Json messageAt(ConnectionId chat, std::int64_t time) const;
    void push(ConnectionId chat, UserId recipient, const Json& message);

    Core& _core;
    PubSub& _pubSub;
};

}

/*
 * Keeps conversations in the database and tells their members what changes. post is the centre: it
 * gives a message its time, stores it, publishes it to the other members and runs the delivered
 * hook for those who want notifications. A message's time is its key within the chat, its place in
 * the order and the mark for paging and reading, so it must be unique and rising. The tables hold
 * whole milliseconds, while clients send and receive seconds.
 */
#include "server/chat/Chats.h"

#include "server/services/Apps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ombrix::server {

namespace {

/// Times are kept in whole milliseconds. A client pages back by asking for what is older than a message's time plus
/// 0.001 s, so two messages must be at least 0.002 s apart, and that after rounding.
constexpr std::int64_t LEAST_GAP_MS = 3;
// Stands for "no limit": messagesBefore then starts at the newest message, and markRead cuts it
// down to the latest one.
constexpr std::int64_t END_OF_TIME = std::numeric_limits<std::int64_t>::max();
// Times a thousand this is 1e15, which fits the integer and which a double still holds exactly.
constexpr double LATEST_SECONDS = 1e12;

// Clients send some of these times, so negative and huge values are clamped before the conversion.
// Rounding matters: 1.005 * 1000 comes out just under 1005, and cutting it off would give 1004.
std::int64_t toMilliseconds(double seconds)
{
    return std::llround(std::clamp(seconds, 0.0, LATEST_SECONDS) * 1000);
}

double toSeconds(std::int64_t milliseconds)
{
    return static_cast<double>(milliseconds) / 1000;
}

}

Chats::Chats(Core& core, PubSub& pubSub)
    : _core(core)
    , _pubSub(pubSub)
{
    // Clients use a contact's id as a notification id, and keep those up to 1004 for their own reminders.
    core.db().migrate("chats", { R"(
        CREATE TABLE chats (id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL);
        INSERT INTO sqlite_sequence VALUES ('chats', 1005);
        CREATE TABLE chat_members (
            chat INTEGER NOT NULL REFERENCES chats ON DELETE CASCADE,
            user INTEGER NOT NULL REFERENCES users,
            read_until INTEGER NOT NULL DEFAULT 0,
            is_notifying INTEGER NOT NULL DEFAULT 1,
            PRIMARY KEY (chat, user));
        CREATE INDEX chat_members_by_user ON chat_members (user);
        CREATE TABLE chat_removals (
            user INTEGER NOT NULL REFERENCES users,
            chat INTEGER NOT NULL,
            kind TEXT NOT NULL,
            removed_at REAL NOT NULL,
            PRIMARY KEY (user, chat));
        CREATE TABLE messages (
            chat INTEGER NOT NULL REFERENCES chats ON DELETE CASCADE,
            sent_at INTEGER NOT NULL,
            sender INTEGER NOT NULL REFERENCES users,
            type TEXT NOT NULL,
            data TEXT NOT NULL,
            app_data TEXT,
            sent_stamp TEXT,
            PRIMARY KEY (chat, sent_at));
        CREATE INDEX messages_by_stamp ON messages (chat, sender, sent_stamp))" });
}

ConnectionId Chats::create(ConnectionKind kind)
{
    return _core.db().get<ConnectionId>("INSERT INTO chats (kind) VALUES (?) RETURNING id", keyOf(kind));
}

// Members go one by one, so that each gets a removal record and a notice; a cascade from the
// chat's row would tell nobody. The row goes last because removeMember reads the kind from it.
void Chats::remove(ConnectionId chat)
{
    for (UserId member : members(chat))
        removeMember(chat, member);
    _core.db().run("DELETE FROM chats WHERE id = ?", chat);
}

// Forgets an earlier removal, so that removalsSince does not report a chat the user is back in.
// Returns false for somebody who is a member already, whose read mark and notification setting
// stay as they are.
bool Chats::addMember(ConnectionId chat, UserId user)
{
    _core.db().run("DELETE FROM chat_removals WHERE user = ? AND chat = ?", user, chat);
    return _core.db().run("INSERT OR IGNORE INTO chat_members (chat, user) VALUES (?, ?)", chat, user) > 0;
}

void Chats::removeMember(ConnectionId chat, UserId user)
{
    const char* kind = keyOf(kindOf(chat));
    _core.db().run("DELETE FROM chat_members WHERE chat = ? AND user = ?", chat, user);
    // The record is for clients that ask later through removalsSince, the publication below for
    // those listening now.
    _core.db().run("REPLACE INTO chat_removals VALUES (?, ?, ?, ?)", user, chat, kind, _core.now());
    _pubSub.publish(user, { { "delete", { { kind, Json::array({ chat }) } } } });
}

bool Chats::hasMember(ConnectionId chat, UserId user) const
{
    return _core.db().exists("SELECT 1 FROM chat_members WHERE chat = ? AND user = ?", chat, user);
}

// True only between a removal and the next addMember; a current member gives false.
bool Chats::hadMember(ConnectionId chat, UserId user) const
{
    return _core.db().exists("SELECT 1 FROM chat_removals WHERE chat = ? AND user = ?", chat, user);
}

std::vector<UserId> Chats::members(ConnectionId chat) const
{
    return _core.db().all<UserId>("SELECT user FROM chat_members WHERE chat = ? ORDER BY rowid", chat);
}

std::vector<ConnectionId> Chats::of(UserId member, ConnectionKind kind) const
{
    return _core.db().all<ConnectionId>(
        "SELECT id FROM chats JOIN chat_members ON chat = id WHERE user = ? AND kind = ? ORDER BY id", member,
        keyOf(kind));
}

// Gives an object such as {"group": {"1006": true}}, keyed by kind and then by chat. A removal at
// exactly the given time is included, so it may be reported twice but is not missed.
Json Chats::removalsSince(UserId user, double time) const
{
    Json removals = Json::object();
    for (auto [kind, chat] : _core.db().all<std::string, ConnectionId>(
             "SELECT kind, chat FROM chat_removals WHERE user = ? AND removed_at >= ?", user, time))
        removals[kind][chat.text()] = true;
    return removals;
}

// A client that repeats a message with the same stamp, type and data gets the stored one back, and
// nobody is notified again.
Json Chats::post(ConnectionId chat, const Draft& draft)
{
    // Two different messages written within one tick of the sender's clock share their stamp.
    const auto earlier = _core.db().find<std::int64_t>(
        "SELECT sent_at FROM messages WHERE chat = ? AND sender = ? AND sent_stamp = ? AND type = ? AND data = ?", chat,
        draft.sender, draft.sentStamp, draft.type, draft.data);
    if (earlier)
        return messageAt(chat, *earlier);

    // If the clock says 5000 and the latest message is also at 5000, the new one gets 5003. The
    // same rule keeps the order when the clock steps back.
    const std::int64_t time = std::max(toMilliseconds(_core.now()), latestTime(chat) + LEAST_GAP_MS);
    _core.db().run("INSERT INTO messages VALUES (?, ?, ?, ?, ?, ?, ?)", chat, time, draft.sender, draft.type,
        draft.data, draft.appData, draft.sentStamp);
    Json message = messageAt(chat, time);
    // The sender gets the message as the return value, not as a push. A member who has turned
    // notifications off still gets the push, only not the delivered hook.
    for (UserId member : members(chat)) {
        if (member != draft.sender) {
            push(chat, member, message);
            if (draft.canNotify && isNotifying(chat, member))
                delivered.run(member, draft);
        }
    }
    return message;
}

Json Chats::page(ConnectionId chat, UserId reader, std::optional<double> olderThan) const
{
    // One message more than a page is fetched, just to learn whether there are older ones, and is
    // then cut off. Exactly PAGE_SIZE messages left therefore means hasMore is false.
    auto messages = messagesBefore(chat, olderThan ? toMilliseconds(*olderThan) : END_OF_TIME, PAGE_SIZE + 1);
    Json page = record(chat, reader);
    page["hasMore"] = messages.size() > PAGE_SIZE;
    messages.resize(std::min(messages.size(), PAGE_SIZE));
    page["messages"] = messages;
    return page;
}

void Chats::markRead(ConnectionId chat, UserId reader, std::optional<double> sentAt)
{
    // Capped at the latest message, so that a time in the future cannot mark messages as read
    // before they are written. With the latest at 5000, a report of 9 s stores 5000, and a message
    // at 5003 still counts as unread. A later report of 4 s changes nothing, since max keeps the
    // mark from moving back.
    const std::int64_t time = std::min(sentAt ? toMilliseconds(*sentAt) : END_OF_TIME, latestTime(chat));
    _core.db().run(
        "UPDATE chat_members SET read_until = max(read_until, ?) WHERE chat = ? AND user = ?", time, chat, reader);
}

void Chats::setNotifying(ConnectionId chat, UserId member, bool isNotifying)
{
    _core.db().run("UPDATE chat_members SET is_notifying = ? WHERE chat = ? AND user = ?", isNotifying, chat, member);
}

bool Chats::isNotifying(ConnectionId chat, UserId member) const
{
    return _core.db().get<bool>("SELECT is_notifying FROM chat_members WHERE chat = ? AND user = ?", chat, member);
}

// Expects the reader to be a member, since the counts start from that row. The reader's own
// messages do not count as unread.
Json Chats::record(ConnectionId chat, UserId reader) const
{
    Database& db = _core.db();
    const auto [readUntil, isNotifying] = db.get<std::int64_t, bool>(
        "SELECT read_until, is_notifying FROM chat_members WHERE chat = ? AND user = ?", chat, reader);
    Json record = {
        { "nbUnread",
            db.get<int>("SELECT count(*) FROM messages WHERE chat = ? AND sent_at > ? AND sender != ?", chat, readUntil,
                reader) },
        { "newMessageNotif", isNotifying },
    };
    // Runs once at most; an empty chat gets no latestMessage.
    for (Json& latest : messagesBefore(chat, END_OF_TIME, 1))
        record["latestMessage"] = std::move(latest);
    for (auto [member, time] : db.all<UserId, std::int64_t>(
             "SELECT user, read_until FROM chat_members WHERE chat = ? AND read_until > 0", chat))
        record["readTimes"][member.text()] = toSeconds(time);
    return record;
}

// Gives what record gives, for many chats in three queries in all. The two build the same members
// separately, so a change to one belongs in the other too. Chats that the reader is not in are
// left out.
std::map<ConnectionId, Json> Chats::records(const std::vector<ConnectionId>& chats, UserId reader) const
{
    Database& db = _core.db();
    const Json ids = numbersOf(chats);
    std::map<ConnectionId, Json> records;
    for (auto [chat, isNotifying, unreadCount] : db.all<ConnectionId, bool, int>(R"(
             SELECT chat, is_notifying,
                 (SELECT count(*) FROM messages WHERE chat = m.chat AND sent_at > m.read_until AND sender != m.user)
             FROM chat_members m WHERE user = ? AND chat IN (SELECT value FROM json_each(?)))",
             reader, ids))
        records.emplace(chat, Json { { "nbUnread", unreadCount }, { "newMessageNotif", isNotifying } });
    for (auto [chat, sentAt, sender, type, data, appData] :
        db.all<ConnectionId, std::int64_t, UserId, std::string, std::string, std::optional<Json>>(R"(
            SELECT m.chat, m.sent_at, m.sender, m.type, m.data, m.app_data FROM json_each(?) AS wanted
            JOIN messages AS m ON m.chat = wanted.value AND m.sent_at
                = (SELECT max(sent_at) FROM messages WHERE chat = wanted.value AND sent_at < ?))",
            ids, END_OF_TIME)) {
        // This query and the next cover every chat asked for, so rows of chats the reader is not
        // in are dropped here.
        if (const auto found = records.find(chat); found != records.end())
            found->second["latestMessage"] = messageRecord(sentAt, sender, type, data, appData);
    }
    for (auto [chat, member, time] : db.all<ConnectionId, UserId, std::int64_t>(R"(
            SELECT chat, user, read_until FROM chat_members
            WHERE chat IN (SELECT value FROM json_each(?)) AND read_until > 0)",
             ids)) {
        if (const auto found = records.find(chat); found != records.end())
            found->second["readTimes"][member.text()] = toSeconds(time);
    }
    return records;
}

int Chats::senderCount(ConnectionId chat) const
{
    return _core.db().get<int>("SELECT count(DISTINCT sender) FROM messages WHERE chat = ?", chat);
}

ConnectionKind Chats::kindOf(ConnectionId chat) const
{
    const auto key = _core.db().get<std::string>("SELECT kind FROM chats WHERE id = ?", chat);
    return key == keyOf(ConnectionKind::Group) ? ConnectionKind::Group : ConnectionKind::Contact;
}

std::int64_t Chats::latestTime(ConnectionId chat) const
{
    // An empty chat gives 0, which lets the clock decide in post and leaves the mark at 0 in
    // markRead.
    return _core.db().get<std::int64_t>("SELECT coalesce(max(sent_at), 0) FROM messages WHERE chat = ?", chat);
}

// Newest first, and strictly before the time. A client holding the message at 5.000 s asks with
// 5.001, which becomes 5001: it gets that message again and older ones, but not one at 5003.
std::vector<Json> Chats::messagesBefore(ConnectionId chat, std::int64_t time, std::size_t count) const
{
    const auto rows = _core.db().all<std::int64_t, UserId, std::string, std::string, std::optional<Json>>(R"(
        SELECT sent_at, sender, type, data, app_data FROM messages
        WHERE chat = ? AND sent_at < ? ORDER BY sent_at DESC LIMIT ?)",
        chat, time, count);

    std::vector<Json> messages;
    for (const auto& [sentAt, sender, type, data, appData] : rows)
        messages.push_back(messageRecord(sentAt, sender, type, data, appData));
    return messages;
}

Json Chats::messageRecord(std::int64_t sentAt, UserId sender, const std::string& type, const std::string& data,
    const std::optional<Json>& appData)
{
    Json message = {
        { "sentAt", toSeconds(sentAt) },
        { "fromUserId", sender },
        { "fromApp", GAME_APP_ID },
        { "type", type },
        { "data", data },
        { "status", "sent" },
    };
    if (appData)
        message["appData"] = *appData;
    return message;
}

Json Chats::messageAt(ConnectionId chat, std::int64_t time) const
{
    // Since the bound is exclusive, time + 1 takes in the message at that very time. Were there
    // none, the nearest older one would come back, so callers pass the time of a stored message.
    return messagesBefore(chat, time + 1, 1).at(0);
}

void Chats::push(ConnectionId chat, UserId recipient, const Json& message)
{
    // Built anew for each recipient, because unread count and notification setting differ. The
    // message is stored by now, so the count includes it.
    Json chatRecord = record(chat, recipient);
    chatRecord["messages"] = Json::array({ message });
    if (kindOf(chat) == ConnectionKind::Group)
        _pubSub.publish(recipient, { { "group", { { "groupId", chat }, { "chat", chatRecord } } } });
    else
        _pubSub.publish(recipient,
            { { "contact", { { "contactId", chat }, { "userId", message["fromUserId"] }, { "chat", chatRecord } } } });
}

}

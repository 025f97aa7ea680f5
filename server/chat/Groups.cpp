/*
 * Keeps group chats: creating them, letting people in, renaming and leaving. A group is a chat
 * from Chats plus a row here under the same id, with a further table for invited people who have
 * no account. Routes on an existing group find it through namedIn, which also checks membership,
 * and answer with a record built for the caller. Newcomers pass through guestsIn, which sorts
 * them, and admit, which adds them; what really changed goes to announce, which pushes new records
 * and then posts an event to the chat.
 */
#include "server/chat/Groups.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

namespace {

constexpr std::size_t LONGEST_TOPIC = 200;
// Counts members and pending invitations together: 97 members with 3 invitations make 100 and are
// accepted, one more of either is refused.
constexpr std::size_t MOST_MEMBERS = 100;
/// The same creation within this time is taken for a request that was sent twice.
constexpr double REPEAT_SECONDS = 10;

}

Groups::Groups(Core& core, Users& users, Contacts& contacts, Directory& directory, Chats& chats, PubSub& pubSub)
    : _core(core)
    , _users(users)
    , _contacts(contacts)
    , _directory(directory)
    , _chats(chats)
    , _pubSub(pubSub)
{
    // The primary key is the chat's own id, so deleting the chat takes the group and its
    // invitations along. The digest is indexed but not unique, because the same people may found
    // another group with the same topic later. Rows are inserted by position, so the order of the
    // columns matters to create and admit.
    core.db().migrate("groups", { R"(
        CREATE TABLE chat_groups (
            id INTEGER PRIMARY KEY REFERENCES chats ON DELETE CASCADE,
            topic TEXT,
            creation_digest TEXT NOT NULL,
            created_at REAL NOT NULL);
        CREATE INDEX chat_groups_by_creation ON chat_groups (creation_digest);
        CREATE TABLE group_invitations (
            chat INTEGER NOT NULL REFERENCES chats ON DELETE CASCADE,
            identifier TEXT NOT NULL,
            PRIMARY KEY (chat, identifier)))" });

    Router& router = core.router();
    router.api(Access::Private, "/group/list", [this](const Call& call) {
        return Json { { "users", userRecords(call.caller()) }, { "groups", records(call.caller()) } };
    });
    router.api(Access::Private, "/group/create", std::bind_front(&Groups::create, this));
    router.api(Access::Private, "/group/{group}/add", std::bind_front(&Groups::add, this));
    router.api(Access::Private, "/group/{group}/update", std::bind_front(&Groups::update, this));
    router.api(Access::Private, "/group/{group}/leave", std::bind_front(&Groups::leave, this));
}

// Contacts have chats too, and an id from one of those could pass the membership test alone, so
// the row in chat_groups is asked for as well. An unknown group and one that the caller is not in
// give the same error.
ConnectionId Groups::namedIn(const Call& call) const
{
    const auto group = call.pathId<ConnectionId>("group");
    require(
        _core.db().exists("SELECT 1 FROM chat_groups WHERE id = ?", group) && _chats.hasMember(group, call.caller()),
        errors::NOT_FOUND);
    return group;
}

Json Groups::records(UserId member) const
{
    Json records = Json::object();
    for (ConnectionId group : _chats.of(member, ConnectionKind::Group))
        records[group.text()] = record(group, member);
    return records;
}

// Somebody who shares two groups with the member enters the list twice, under the same id and with
// the same public record.
Json Groups::userRecords(UserId member) const
{
    std::vector<std::pair<std::string, Json>> members;
    for (ConnectionId group : _chats.of(member, ConnectionKind::Group)) {
        for (UserId user : _chats.members(group)) {
            // The member is left out because ClientSync puts the user's own account record under
            // that id, and a public record must not take its place.
            if (user != member)
                members.emplace_back(user.text(), _users.publicRecord(user));
        }
    }
    Json records = Json::object();
    setMembers(records, std::move(members));
    return records;
}

// Recognises a repeated request by a digest of the creator, the guests in their given order and
// the topic. A missing topic and an empty one give the same digest. A repeat skips all the writing
// and answers with the group that is there already.
Json Groups::create(const Call& call)
{
    const UserId creator = call.caller();
    const Guests guests = guestsIn(call);
    const auto topic = call.optionalText("topic", LONGEST_TOPIC);

    const std::string digest
        = sha256(toJsonText(Json::array({ creator, guests.users, guests.identifiers, topic.value_or("") })));
    // With the clock at 1000, only a group created after 990 matches. The join asks that the
    // creator is still a member, so whoever creates a group, leaves it and creates it again gets a
    // new one.
    auto group = _core.db().find<ConnectionId>(R"(
        SELECT id FROM chat_groups JOIN chat_members ON chat = id
        WHERE creation_digest = ? AND created_at > ? AND user = ?)",
        digest, _core.now() - REPEAT_SECONDS, creator);
    if (!group) {
        group = _chats.create(ConnectionKind::Group);
        // This row has to be there before admit runs, since announce builds records for the guests
        // and those read the topic from it.
        _core.db().run("INSERT INTO chat_groups VALUES (?, ?, ?, ?)", *group, topic, digest, _core.now());
        // Joining first puts the creator at the head of the member list. A creator who is also
        // named as a guest is then a member already and is not announced as new.
        _chats.addMember(*group, creator);
        admit(*group, creator, guests);
    }
    return { { "users", userRecords(creator) }, { "group", record(*group, creator) } };
}

Json Groups::add(const Call& call)
{
    const ConnectionId group = namedIn(call);
    admit(group, call.caller(), guestsIn(call));
    return { { "group", record(group, call.caller()) } };
}

// A call may change the topic, the caller's notifications or both, but not neither. The
// notification setting belongs to one member, so the others are not told of it.
Json Groups::update(const Call& call)
{
    const ConnectionId group = namedIn(call);
    require(call.has("topic") || call.has("newMessageNotif"));
    if (call.has("newMessageNotif"))
        _chats.setNotifying(group, call.caller(), call.flag("newMessageNotif"));
    const auto topic = call.optionalText("topic", LONGEST_TOPIC);
    // IS NOT also compares with NULL, where <> would never match, so a group without a topic can
    // get its first one. Sending the topic that is already set updates no row and so causes no
    // announcement.
    if (topic
        && _core.db().run("UPDATE chat_groups SET topic = ?1 WHERE id = ?2 AND topic IS NOT ?1", *topic, group) > 0)
        announce(group, call.caller(), { { "type", "UPDATE_GROUP_TOPIC" }, { "topic", *topic } });
    return { { "group", record(group, call.caller()) } };
}

// Leaving twice succeeds twice: a former member would fail in namedIn, so that case is answered
// before it. The last one to leave takes the whole chat along; otherwise the leaver is already out
// of the member list when the others are told.
Json Groups::leave(const Call& call)
{
    const UserId leaver = call.caller();
    if (_chats.hadMember(call.pathId<ConnectionId>("group"), leaver))
        return success();

    const ConnectionId group = namedIn(call);
    _chats.removeMember(group, leaver);
    if (_chats.members(group).empty())
        _chats.remove(group);
    else
        announce(group, leaver, { { "type", "LEAVE_GROUP" }, { "userIds", Json::array({ leaver }) } });
    return success();
}

// An identifier that belongs to an account becomes a user like those given by id; the rest are
// kept as text. The same person may come in both ways, which admit absorbs. At least one guest is
// required, so a group cannot be created with nobody invited.
Groups::Guests Groups::guestsIn(const Call& call) const
{
    Guests guests;
    for (const std::string& id : call.optionalTexts("userIds"))
        guests.users.push_back(_users.named(id));
    for (const std::string& identifier : call.optionalTexts("identifiers")) {
        if (const auto user = _directory.resolve(call.caller(), identifier))
            guests.users.push_back(*user);
        else
            guests.identifiers.push_back(identifier);
    }
    require(!guests.users.empty() || !guests.identifiers.empty());
    return guests;
}

// Collects only those who are really new, as addMember returns false for a member and OR IGNORE
// inserts nothing for a known invitation. Adding people who are all in already therefore posts no
// event.
void Groups::admit(ConnectionId group, UserId host, const Guests& guests)
{
    Guests admitted;
    for (UserId user : guests.users) {
        require(!_contacts.isBlocked(host, user), errors::NOT_AVAILABLE);
        if (_chats.addMember(group, user))
            admitted.users.push_back(user);
    }
    for (const std::string& identifier : guests.identifiers) {
        if (_core.db().run("INSERT OR IGNORE INTO group_invitations VALUES (?, ?)", group, identifier) > 0)
            admitted.identifiers.push_back(identifier);
    }
    // Checked after the additions, so that repeated guests are not counted twice.
    require(_chats.members(group).size() + pendingIdentifiers(group).size() <= MOST_MEMBERS);
    if (!admitted.users.empty() || !admitted.identifiers.empty())
        announce(group, host,
            { { "type", "JOIN_GROUP" }, { "userIds", admitted.users },
                { "pendingIdentifiers", admitted.identifiers } });
}

// The record is built anew for each recipient, since its chat part depends on the reader. The
// author gets no push, because the route's own answer carries the result.
void Groups::announce(ConnectionId group, UserId author, const Json& event)
{
    for (UserId member : _chats.members(group)) {
        if (member != author)
            _pubSub.publish(member, { { "group", record(group, member) } });
    }
    _chats.post(group, { .sender = author, .type = "json/chatEvent", .data = toJsonText(event) });
}

std::vector<std::string> Groups::pendingIdentifiers(ConnectionId group) const
{
    // The rowid gives the order in which people were invited. It exists only as long as the table
    // is not declared WITHOUT ROWID.
    return _core.db().all<std::string>("SELECT identifier FROM group_invitations WHERE chat = ? ORDER BY rowid", group);
}

Json Groups::record(ConnectionId group, UserId member) const
{
    Json record = {
        { "groupId", group },
        { "isPublic", false },
        { "isArchived", false },
        { "userIds", _chats.members(group) },
        { "pendingIdentifiers", pendingIdentifiers(group) },
        { "options", { { "canAddMembers", true }, { "canSetNotifSetting", true }, { "canEditTopic", true } } },
        { "nbSenders", _chats.senderCount(group) },
        { "chat", _chats.record(group, member) },
    };
    // A group without a topic has no "topic" member at all rather than a null one; an empty topic
    // that was set is still sent.
    if (const auto topic
        = _core.db().get<std::optional<std::string>>("SELECT topic FROM chat_groups WHERE id = ?", group))
        record["topic"] = *topic;
    return record;
}

}

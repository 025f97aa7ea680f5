/*
 * Stores each link between two users as one row and presents it from the side of whoever asks. A
 * contact shares its id with a chat, which is created before it and carries it away when removed.
 * Lookups go through a view with a row for each side, so it makes no difference who started the
 * contact. Blocks are kept per blocker: a viewer's record shows only their own, while the checks
 * for contact between two users count both. Single records and whole lists end in the same private
 * `record`, the lists after loading their data in bulk.
 */
#include "server/people/Contacts.h"

#include <map>
#include <set>

namespace ombrix::server {

Contacts::Contacts(Core& core, Users& users, Chats& chats)
    : _core(core)
    , _users(users)
    , _chats(chats)
{
    // `contact_sides` shows a contact between users 7 and 9 twice, as (7, 9) and (9, 7). An
    // invitation has no `other` and appears once, for its starter. Deleting a chat deletes its
    // contact, which in turn deletes the blocks.
    core.db().migrate("contacts", { R"(
        CREATE TABLE contacts (
            id INTEGER PRIMARY KEY REFERENCES chats ON DELETE CASCADE,
            starter INTEGER NOT NULL REFERENCES users,
            other INTEGER REFERENCES users,
            identifier TEXT);
        CREATE INDEX contacts_by_starter ON contacts (starter, other);
        CREATE INDEX contacts_by_other ON contacts (other, starter);
        CREATE VIEW contact_sides (id, viewer, other) AS
            SELECT id, starter, other FROM contacts
            UNION ALL SELECT id, other, starter FROM contacts WHERE other IS NOT NULL;
        CREATE TABLE blocks (
            contact INTEGER NOT NULL REFERENCES contacts ON DELETE CASCADE,
            blocker INTEGER NOT NULL REFERENCES users,
            PRIMARY KEY (contact, blocker)))" });

    Router& router = core.router();
    router.api(Access::Private, "/contact/list", std::bind_front(&Contacts::list, this));
    router.api(Access::Private, "/contact/id/{contact}/block", std::bind_front(&Contacts::block, this));
    router.api(Access::Private, "/contact/id/{contact}/unblock", std::bind_front(&Contacts::unblock, this));
}

std::optional<Contact> Contacts::find(ConnectionId id, UserId viewer) const
{
    // There are two layers of optional here: the outer is empty when the viewer has no such
    // contact, the inner when the contact is an invitation. Only the first means "not found".
    const auto other = _core.db().find<std::optional<UserId>>(
        "SELECT other FROM contact_sides WHERE id = ? AND viewer = ?", id, viewer);
    return other ? std::optional(Contact { id, viewer, *other }) : std::nullopt;
}

Contact Contacts::get(ConnectionId id, UserId viewer) const
{
    return required(find(id, viewer), errors::NOT_FOUND);
}

Contact Contacts::namedIn(const Call& call) const
{
    // Looking up the id as the caller's own is also the access check: somebody else's contact
    // gives "NOT_FOUND", just like one that does not exist.
    return get(call.pathId<ConnectionId>("contact"), call.caller());
}

std::optional<Contact> Contacts::between(UserId viewer, UserId other) const
{
    // Invitations never match, since a NULL `other` equals nothing.
    const auto id
        = _core.db().find<ConnectionId>("SELECT id FROM contact_sides WHERE viewer = ? AND other = ?", viewer, other);
    return id ? std::optional(Contact { *id, viewer, other }) : std::nullopt;
}

std::vector<Contact> Contacts::of(UserId viewer) const
{
    std::vector<Contact> contacts;
    for (auto [id, other] : _core.db().all<ConnectionId, UserId>(
             "SELECT id, other FROM contact_sides WHERE viewer = ? AND other IS NOT NULL ORDER BY id", viewer))
        contacts.push_back({ id, viewer, other });
    return contacts;
}

std::vector<Contact> Contacts::invitationsOf(UserId viewer) const
{
    std::vector<Contact> invitations;
    for (auto id :
        _core.db().all<ConnectionId>("SELECT id FROM contacts WHERE starter = ? AND other IS NULL ORDER BY id", viewer))
        invitations.push_back({ id, viewer, std::nullopt });
    return invitations;
}

Contact Contacts::connect(UserId viewer, UserId other)
{
    require(viewer != other);
    // The search works from either side. If 7 has connected to 9, a later call by 9 for 7 returns
    // the same id with 9 as the viewer, and no second row is made.
    if (const auto contact = between(viewer, other))
        return *contact;
    // The chat has to exist first, because the contact's id is a reference to it.
    const ConnectionId id = _chats.create(ConnectionKind::Contact);
    _core.db().run("INSERT INTO contacts (id, starter, other) VALUES (?, ?, ?)", id, viewer, other);
    _chats.addMember(id, viewer);
    _chats.addMember(id, other);
    return { id, viewer, other };
}

Contact Contacts::invite(UserId viewer, std::string_view identifier)
{
    // Only the viewer's own invitations are searched, so two users who invite the same identifier
    // get a contact each. The result is read through `get`, which takes `other` from the row
    // instead of assuming that there is none.
    if (const auto id = _core.db().find<ConnectionId>(
            "SELECT id FROM contacts WHERE starter = ? AND identifier = ?", viewer, identifier))
        return get(*id, viewer);
    const ConnectionId id = _chats.create(ConnectionKind::Contact);
    _core.db().run("INSERT INTO contacts (id, starter, identifier) VALUES (?, ?, ?)", id, viewer, identifier);
    // The viewer is the only member, as the invited person has no user id to add.
    _chats.addMember(id, viewer);
    return { id, viewer, std::nullopt };
}

void Contacts::remove(ConnectionId id)
{
    // The contact's row and its blocks need no statement here: they follow the chat through their
    // cascading references.
    _chats.remove(id);
}

bool Contacts::isBlocked(UserId one, UserId another) const
{
    const auto contact = between(one, another);
    // Users without a contact count as not blocked, since a block can only exist on a contact.
    return contact && hasBlock(contact->id);
}

void Contacts::requireUnblocked(const Contact& contact) const
{
    require(!hasBlock(contact.id), errors::NOT_AVAILABLE);
}

bool Contacts::hasBlock(ConnectionId id) const
{
    // The blocker is left out of the query on purpose: a block by either side counts, unlike in
    // `isBlocking`.
    return _core.db().exists("SELECT 1 FROM blocks WHERE contact = ?", id);
}

bool Contacts::isBlocking(const Contact& contact) const
{
    return _core.db().exists("SELECT 1 FROM blocks WHERE contact = ? AND blocker = ?", contact.id, contact.viewer);
}

Json Contacts::record(const Contact& contact) const
{
    // The identifier is fetched only for an invitation; a contact with a user is described by the
    // user's id.
    const auto identifier = contact.other
        ? std::nullopt
        : std::optional(_core.db().get<std::string>("SELECT identifier FROM contacts WHERE id = ?", contact.id));
    return record(contact, isBlocking(contact), identifier, _chats.record(contact.id, contact.viewer));
}

Json Contacts::record(
    const Contact& contact, bool isBlocking, const std::optional<std::string>& identifier, Json chat) const
{
    Json record = { { "contactId", contact.id } };
    if (contact.other) {
        record["userId"] = *contact.other;
        record["viaUserIdentifier"] = "kivId_" + contact.other->text();
    } else {
        // `value` throws if the caller passed no identifier for an invitation, so both public
        // paths have to supply one.
        record["viaUserIdentifier"] = identifier.value();
    }
    // The viewer's own block takes precedence over the other two states. Somebody who is blocked
    // by the other side still reads "live" here.
    record["state"] = isBlocking ? "blocking" : contact.other ? "live" : "pending";
    record["isArchived"] = false;
    record["chat"] = std::move(chat);
    // The hooks run last, when all the members above are in place for them to read or extend.
    describing.run(record, contact);
    return record;
}

Json Contacts::records(const std::vector<Contact>& contacts) const
{
    // A few queries for each viewer, whatever the number of contacts: a long list must not cost one round per row.
    struct Known {
        std::set<ConnectionId> blocking;
        // Holds invitations only; a contact that is missing here has a user instead.
        std::map<ConnectionId, std::string> identifiers;
        std::map<ConnectionId, Json> chats;
    };
    // Blocks and chat records depend on who is looking, so the contacts are grouped by viewer
    // before anything is loaded.
    std::map<UserId, std::vector<ConnectionId>> idsByViewer;
    for (const Contact& contact : contacts)
        idsByViewer[contact.viewer].push_back(contact.id);
    std::map<UserId, Known> knownByViewer;
    for (const auto& [viewer, ids] : idsByViewer) {
        Known& known = knownByViewer[viewer];
        // The ids travel as one JSON array that `json_each` unpacks, so the statement stays the
        // same for any number of contacts.
        const Json numbers = numbersOf(ids);
        for (auto id : _core.db().all<ConnectionId>(
                 "SELECT contact FROM blocks WHERE blocker = ? AND contact IN (SELECT value FROM json_each(?))", viewer,
                 numbers))
            known.blocking.insert(id);
        for (auto [id, identifier] : _core.db().all<ConnectionId, std::string>(
                 "SELECT id, identifier FROM contacts WHERE other IS NULL AND id IN (SELECT value FROM json_each(?))",
                 numbers))
            known.identifiers.emplace(id, identifier);
        known.chats = _chats.records(ids, viewer);
    }

    std::vector<std::pair<std::string, Json>> members;
    // Each chat record is moved out of `known`, so a contact may appear only once for each viewer
    // in the list.
    for (const Contact& contact : contacts) {
        Known& known = knownByViewer.at(contact.viewer);
        const auto identifier = known.identifiers.find(contact.id);
        members.emplace_back(contact.id.text(),
            record(contact, known.blocking.contains(contact.id),
                identifier == known.identifiers.end() ? std::nullopt : std::optional(identifier->second),
                std::move(known.chats.at(contact.id))));
    }
    Json records = Json::object();
    setMembers(records, std::move(members));
    return records;
}

Json Contacts::userRecords(const std::vector<Contact>& contacts) const
{
    std::vector<UserId> users;
    // Invitations are skipped, as they have no user to describe.
    for (const Contact& contact : contacts) {
        if (contact.other)
            users.push_back(*contact.other);
    }
    auto known = _users.publicRecords(users);
    std::vector<std::pair<std::string, Json>> members;
    // The record is copied, not moved, because the same user can occur twice when the contacts
    // belong to different viewers.
    for (UserId user : users)
        members.emplace_back(user.text(), known.at(user));
    Json records = Json::object();
    setMembers(records, std::move(members));
    return records;
}

Json Contacts::list(const Call& call) const
{
    // Both halves of the answer come from this one list, so every "userId" in the contacts has its
    // record among the users.
    const auto contacts = of(call.caller());
    return { { "users", userRecords(contacts) }, { "contacts", records(contacts) } };
}

Json Contacts::block(const Call& call)
{
    // Each side has a block row of its own, and blocking twice leaves one. `namedIn` throws first
    // if the caller is not part of the contact.
    _core.db().run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", namedIn(call).id, call.caller());
    return success();
}

Json Contacts::unblock(const Call& call)
{
    // Only the caller's block is lifted. If both had blocked each other, `isBlocked` stays true
    // until the other side unblocks as well.
    _core.db().run("DELETE FROM blocks WHERE contact = ? AND blocker = ?", namedIn(call).id, call.caller());
    return success();
}

}

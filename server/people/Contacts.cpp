#include "server/people/Contacts.h"

namespace ombrix::server {

Contacts::Contacts(Core& core, Users& users, Chats& chats)
    : _core(core)
    , _users(users)
    , _chats(chats)
{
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
    return get(call.pathId<ConnectionId>("contact"), call.caller());
}

std::optional<Contact> Contacts::between(UserId viewer, UserId other) const
{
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
    if (const auto contact = between(viewer, other))
        return *contact;
    const ConnectionId id = _chats.create(ConnectionKind::Contact);
    _core.db().run("INSERT INTO contacts (id, starter, other) VALUES (?, ?, ?)", id, viewer, other);
    _chats.addMember(id, viewer);
    _chats.addMember(id, other);
    return { id, viewer, other };
}

Contact Contacts::invite(UserId viewer, std::string_view identifier)
{
    if (const auto id = _core.db().find<ConnectionId>(
            "SELECT id FROM contacts WHERE starter = ? AND identifier = ?", viewer, identifier))
        return get(*id, viewer);
    const ConnectionId id = _chats.create(ConnectionKind::Contact);
    _core.db().run("INSERT INTO contacts (id, starter, identifier) VALUES (?, ?, ?)", id, viewer, identifier);
    _chats.addMember(id, viewer);
    return { id, viewer, std::nullopt };
}

void Contacts::remove(ConnectionId id)
{
    _chats.remove(id);
}

bool Contacts::isBlocked(UserId one, UserId another) const
{
    const auto contact = between(one, another);
    return contact && hasBlock(contact->id);
}

void Contacts::requireUnblocked(const Contact& contact) const
{
    require(!hasBlock(contact.id), errors::NOT_AVAILABLE);
}

bool Contacts::hasBlock(ConnectionId id) const
{
    return _core.db().exists("SELECT 1 FROM blocks WHERE contact = ?", id);
}

bool Contacts::isBlocking(const Contact& contact) const
{
    return _core.db().exists("SELECT 1 FROM blocks WHERE contact = ? AND blocker = ?", contact.id, contact.viewer);
}

Json Contacts::record(const Contact& contact) const
{
    Json record = { { "contactId", contact.id } };
    if (contact.other) {
        record["userId"] = *contact.other;
        record["viaUserIdentifier"] = "kivId_" + contact.other->text();
    } else {
        record["viaUserIdentifier"]
            = _core.db().get<std::string>("SELECT identifier FROM contacts WHERE id = ?", contact.id);
    }
    record["state"] = isBlocking(contact) ? "blocking" : contact.other ? "live" : "pending";
    record["isArchived"] = false;
    record["chat"] = _chats.record(contact.id, contact.viewer);
    describing.run(record, contact);
    return record;
}

Json Contacts::records(const std::vector<Contact>& contacts) const
{
    std::vector<std::pair<std::string, Json>> members;
    for (const Contact& contact : contacts)
        members.emplace_back(contact.id.text(), record(contact));
    Json records = Json::object();
    setMembers(records, std::move(members));
    return records;
}

Json Contacts::userRecords(const std::vector<Contact>& contacts) const
{
    std::vector<std::pair<std::string, Json>> members;
    for (const Contact& contact : contacts) {
        if (contact.other)
            members.emplace_back(contact.other->text(), _users.publicRecord(*contact.other));
    }
    Json records = Json::object();
    setMembers(records, std::move(members));
    return records;
}

Json Contacts::list(const Call& call) const
{
    const auto contacts = of(call.caller());
    return { { "users", userRecords(contacts) }, { "contacts", records(contacts) } };
}

Json Contacts::block(const Call& call)
{
    _core.db().run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", namedIn(call).id, call.caller());
    return success();
}

Json Contacts::unblock(const Call& call)
{
    _core.db().run("DELETE FROM blocks WHERE contact = ? AND blocker = ?", namedIn(call).id, call.caller());
    return success();
}

}

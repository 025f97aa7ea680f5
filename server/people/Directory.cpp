/*
 * Serves the private routes that fetch, search for and report users, and the contacts that go with
 * them. An identifier passes through `resolve` and a user name through `findByName`; `findable`
 * then drops people who are hidden from the seeker. Whoever is left reaches `meet`, which connects
 * the pair before it builds the record, so even a plain fetch writes to the contacts. `search` and
 * the single-identifier branch of `getContacts` fill one shared answer through `addIdentified`,
 * which puts in a made-up contact when there is no other user to show.
 */
#include "server/people/Directory.h"

#include <limits>

namespace ombrix::server {

namespace {

/// Contacts that exist only in an answer count down from here, out of the way of the stored ones.
constexpr std::int64_t HIGHEST_CONTACT_ID = std::numeric_limits<std::int32_t>::max();

// Both members exist from the start, so a search without hits still answers with two objects.
Json emptyAnswer()
{
    return { { "user", Json::object() }, { "contact", Json::object() } };
}

}

Directory::Directory(Core& core, Users& users, Addresses& addresses, Accounts& accounts, Contacts& contacts)
    : _core(core)
    , _users(users)
    , _addresses(addresses)
    , _accounts(accounts)
    , _contacts(contacts)
{
    core.db().migrate("directory", { R"(
        CREATE TABLE reports (
            reporter INTEGER NOT NULL REFERENCES users,
            reported INTEGER NOT NULL REFERENCES users,
            reason TEXT NOT NULL,
            reported_at REAL NOT NULL,
            PRIMARY KEY (reporter, reported)))" });

    Router& router = core.router();
    // `named` throws for an unknown id before `meet` can connect anybody.
    router.api(Access::Private, "/user/{user}/get",
        [this](const Call& call) { return meet(call.caller(), _users.named(call.pathText("user"))); });
    router.api(Access::Private, "/user/{user}/report", std::bind_front(&Directory::report, this));
    router.api(Access::Private, "/user/get", std::bind_front(&Directory::getUsers, this));
    router.api(Access::Private, "/user/search", std::bind_front(&Directory::search, this));
    router.api(Access::Private, "/user/account/allocate", std::bind_front(&Directory::allocate, this));
    router.api(Access::Private, "/contact/get", std::bind_front(&Directory::getContacts, this));
}

std::optional<UserId> Directory::resolve(UserId seeker, std::string_view identifier) const
{
    // The first underscore splits, so the value may hold more of them: "facebookId_ab_c" gives
    // "facebookId" and "ab_c".
    const std::size_t separator = identifier.find('_');
    require(separator != std::string_view::npos);
    const std::string_view kind = identifier.substr(0, separator);
    const std::string_view value = identifier.substr(separator + 1);

    if (kind == "kivId")
        return _users.findById(value);
    if (kind == "facebookId")
        return _users.findBySocialId(value);
    // With every other kind refused here, whatever is not an email below must be a phone number.
    require(kind == Address::EMAIL || kind == Address::PHONE);
    const auto address = kind == Address::EMAIL ? Address::email(value) : Address::phone(value);
    // A malformed address ends up as nobody, just like one without an owner.
    return findable(seeker, address ? _addresses.ownerOf(*address) : std::nullopt);
}

Json Directory::meet(UserId caller, UserId user)
{
    // Callers get their own account record and are not connected to themselves.
    if (user == caller)
        return _accounts.record(caller);
    Json record = _users.publicRecord(user);
    // The contact has to exist before its record can be built. Where both records have a member,
    // the contact's replaces the user's.
    record.update(_contacts.record(_contacts.connect(caller, user)));
    return record;
}

Json Directory::getUsers(const Call& call)
{
    Json records = Json::object();
    for (const std::string& id : call.texts("userIds")) {
        // Unknown ids are left out instead of failing the call. A repeated id overwrites its own
        // entry.
        if (const auto user = _users.findById(id))
            records[id] = meet(call.caller(), *user);
    }
    return { { "users", records } };
}

Json Directory::search(const Call& call)
{
    require(call.has("usernames") || call.has("identifiers"));
    Json answer = emptyAnswer();
    for (const std::string& name : call.optionalTexts("usernames")) {
        // `findByName` ignores blocks and privacy, so the check happens here; `resolve` does its
        // own for email and phone.
        if (const auto user = findable(call.caller(), _users.findByName(name)))
            addUser(answer, call.caller(), *user);
    }
    for (const std::string& identifier : call.optionalTexts("identifiers"))
        addIdentified(answer, call.caller(), identifier);
    return answer;
}

Json Directory::getContacts(const Call& call)
{
    Json answer = emptyAnswer();
    if (call.has("identifier")) {
        addIdentified(answer, call.caller(), call.text("identifier"));
    } else {
        std::vector<Contact> contacts;
        for (const std::string& id : call.texts("contactIds")) {
            const auto contact = _contacts.find(ConnectionId::parse(id).value_or(ConnectionId()), call.caller());
            // Entries without another user are skipped like unknown ids, so the answer may be
            // shorter than the request.
            if (contact && contact->other)
                contacts.push_back(*contact);
        }
        answer = { { "user", _contacts.userRecords(contacts) }, { "contact", _contacts.records(contacts) } };
    }
    // This trims the answer only: an identifier looked up above has already made its user a
    // contact.
    if (!call.flagOr("includeUserData", false))
        answer.erase("user");
    return answer;
}

Json Directory::allocate(const Call& call)
{
    return { { "user", meet(call.caller(), _accounts.allocate(call.text("facebookId"))) } };
}

Json Directory::report(const Call& call)
{
    // The primary key is the pair of users, so a second report of the same person replaces the
    // earlier reason and time.
    _core.db().run("REPLACE INTO reports VALUES (?, ?, ?, ?)", call.caller(), _users.named(call.pathText("user")),
        call.text("reason"), _core.now());
    return success();
}

std::optional<UserId> Directory::findable(UserId seeker, std::optional<UserId> user) const
{
    if (!user || *user == seeker)
        return user;
    // Seen from the found user's side, hence the order of the arguments: what counts is whether
    // they block the seeker. An existing contact settles the matter alone; `appearsInSearch` is
    // asked for strangers.
    const auto contact = _contacts.between(*user, seeker);
    const bool isHidden = contact ? _contacts.isBlocking(*contact) : !_users.appearsInSearch(*user);
    return isHidden ? std::nullopt : user;
}

void Directory::addUser(Json& answer, UserId caller, UserId user)
{
    answer["user"][user.text()] = meet(caller, user);
    // Looked up after `meet`, which has just made the contact if there was none.
    if (const auto contact = _contacts.between(caller, user))
        answer["contact"][contact->id.text()] = _contacts.record(*contact);
}

void Directory::addIdentified(Json& answer, UserId caller, const std::string& identifier)
{
    const auto user = resolve(caller, identifier);
    if (user)
        addUser(answer, caller, *user);
    // A caller who looks up their own identifier gets their user record and then also falls
    // through to the made-up contact.
    if (user && *user != caller)
        return;

    // The client takes an answer without a contact for a malformed search, so "nobody" needs one too.
    const ConnectionId unsaved { HIGHEST_CONTACT_ID - std::ssize(answer["contact"]) };
    // The id falls as the answer grows: 2147483647 with no contacts in it yet, 2147483646 with
    // one. Two unsaved identifiers in one search therefore get different ids.
    answer["contact"][unsaved.text()]
        = { { "contactId", unsaved }, { "viaUserIdentifier", identifier }, { "isArchived", true } };
}

}

/*
 * Lets a player start a match with a friend who has no account, and hands it over once that friend
 * turns up. invite makes a contact without a second player, stores what is known of the friend
 * beside it and posts the match there. Two hooks look for such rows, one when a social identity is
 * linked and one before matches are listed, and both end in takeUp, which moves the match to a
 * contact between the two players. A third hook adds the stored friend data to match records.
 */
#include "server/game/Invitations.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

namespace {

std::optional<std::string> textIn(const Json& inviteData, std::string_view name)
{
    const Json& value = member(inviteData, name);
    if (value.is_null())
        return std::nullopt;
    // Numbers and booleans are accepted and turned into text; objects and arrays are refused. An
    // absent or null member has already returned as no value.
    require(value.is_primitive() && toText(value).size() <= Call::LONGEST_TEXT);
    return toText(value);
}

}

Invitations::Invitations(Core& core, Accounts& accounts, Contacts& contacts, Matches& matches)
    : _core(core)
    , _contacts(contacts)
    , _matches(matches)
{
    core.db().migrate("invitations", { R"(
        CREATE TABLE invitations (
            contact INTEGER PRIMARY KEY REFERENCES contacts (id) ON DELETE CASCADE,
            inviter INTEGER NOT NULL REFERENCES users,
            name TEXT NOT NULL,
            picture_url TEXT,
            request_id TEXT
        );
        CREATE INDEX invitations_by_request ON invitations (request_id);
    )" });

    core.router().api(Access::Private, "/game/invite", std::bind_front(&Invitations::invite, this));
    matches.describing.add(std::bind_front(&Invitations::describe, this));
    // This runs before the list is gathered, so a match claimed by the call is already in its
    // answer.
    matches.listing.add(std::bind_front(&Invitations::claimByRequests, this));
    accounts.socialIdentityLinked.add(std::bind_front(&Invitations::claimByIdentity, this));
}

Json Invitations::invite(const Call& call)
{
    const std::string userState = call.text("userState");
    require(userState == "canPlay" || userState == "wait");
    const Json inviteData = call.object("inviteData");
    const std::string name = required(textIn(inviteData, "fbName"));
    const auto pictureUrl = textIn(inviteData, "fbPictureUrl");

    // The same name and picture give the same key on each invitation. The line break keeps the two
    // parts apart, so that moving characters from one to the other changes the hash.
    const Contact contact
        = _contacts.invite(call.caller(), "facebookFriend_" + sha256(name + "\n" + pictureUrl.value_or("")));
    // A second invitation on the same contact keeps the row. A new request id replaces the old
    // one, but a missing one does not erase it: "7" followed by null stays "7".
    _core.db().run("INSERT INTO invitations VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT DO UPDATE SET request_id = coalesce(excluded.request_id, request_id)",
        contact.id, contact.viewer, name, pictureUrl, textIn(inviteData, "fbRequestId"));
    return _matches.post(contact, userState == "wait", call.object("data"));
}

void Invitations::describe(Json& record, const Contact& contact) const
{
    const auto inviteData = _core.db().find<Json>(
        "SELECT json_object('fbName', name, 'fbPictureUrl', picture_url, 'fbRequestId', request_id) "
        "FROM invitations WHERE contact = ?",
        contact.id);
    // Ordinary contacts have no row here, and their records stay as they are.
    if (inviteData)
        record["inviteData"] = *inviteData;
}

/// A name alone would hand the match to any namesake.
void Invitations::claimByIdentity(UserId invited, const SocialIdentity& identity)
{
    // Without a picture there is too little to go by, and such an invitation can still be claimed
    // by its request id.
    if (identity.pictureUrl.empty())
        return;
    for (auto [id, inviter] : _core.db().all<ConnectionId, UserId>(
             "SELECT contact, inviter FROM invitations WHERE name = ? AND picture_url = ?",
             identity.firstName + " " + identity.lastName, identity.pictureUrl))
        takeUp(_contacts.get(id, inviter), invited);
}

void Invitations::claimByRequests(const Call& call)
{
    if (!call.has("inviteTokens"))
        return;
    const Json tokens = call.object("inviteTokens");
    const Json& requestIds = member(tokens, "fbRequestIds");
    require(requestIds.is_array() && requestIds.size() <= Call::LONGEST_LIST);

    for (const Json& requestId : requestIds) {
        // A recipient may see the sender's id with "_" and their own appended.
        const std::string id = toText(requestId);
        // For "12_34" both "12_34" and "12" are looked up. Without a "_", rfind gives npos and
        // substr the whole id, so both parameters are the same.
        for (auto [contactId, inviter] :
            _core.db().all<ConnectionId, UserId>(
                "SELECT contact, inviter FROM invitations WHERE request_id IN (?, ?)", id, id.substr(0, id.rfind('_'))))
            takeUp(_contacts.get(contactId, inviter), call.caller());
    }
}

void Invitations::takeUp(const Contact& invitation, UserId invited)
{
    const Match match = _matches.load(invitation);
    const UserId inviter = invitation.viewer;
    // FirstTurn means that the inviter has passed the turn and nobody has taken it up. In any
    // other phase there is nothing to hand over.
    if (match.phase != Match::Phase::FirstTurn || invited == inviter || _contacts.isBlocked(inviter, invited))
        return;
    const Contact contact = _contacts.connect(inviter, invited);
    // Two players share one match per contact, so a live one between them must not be overwritten.
    // The invitation then stays and can be claimed later.
    if (_matches.load(contact).isLive())
        return;
    _matches.handOver(match, contact);
    // Comes last, once the match is saved under the new contact, because the rows of the old match
    // and the invitation are tied to the old contact by ON DELETE CASCADE.
    _contacts.remove(invitation.id);
}

}

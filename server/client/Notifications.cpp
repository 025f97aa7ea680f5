/*
 * Turns three events into push notifications: a nudge that one contact sends another, a passed
 * turn and a delivered chat message. The first comes in by a route, the other two through hooks of
 * Matches and Chats.
 */
#include "server/client/Notifications.h"

#include "base/Text.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

// Counted in UTF-16 units and without the sender's name: of a text of 300 units the first 120 are
// shown.
constexpr std::size_t LONGEST_PREVIEW = 120;

}

// Matches and Chats are needed only to hook in and are not kept. The hooks and the route hold this
// object's address, so it must not move or go away before them.
Notifications::Notifications(Core& core, Users& users, Contacts& contacts, Chats& chats, Matches& matches, Push& push)
    : _users(users)
    , _contacts(contacts)
    , _push(push)
{
    core.router().api(Access::Private, "/client/notification/send", std::bind_front(&Notifications::send, this));
    matches.turnPassed.add(std::bind_front(&Notifications::tellTurn, this));
    chats.delivered.add(std::bind_front(&Notifications::tellMessage, this));
}

Json Notifications::send(const Call& call)
{
    const UserId sender = call.caller();
    const UserId recipient = _users.named(call.text("recipientId"));
    const std::string text = call.text("text");
    // A client may leave out "senderId", but if it is given it has to be the caller's.
    require(!call.has("senderId") || call.id<UserId>("senderId") == sender);
    _contacts.requireUnblocked(required(_contacts.between(sender, recipient), errors::NOT_FOUND));

    _push.notify(recipient, text, { { "type", "nudge" }, { "senderId", sender } });
    return success();
}

// The contact is seen from the side of the player who has just moved, so the other one is told.
// That other user must be present, as it is dereferenced unchecked.
void Notifications::tellTurn(const Contact& contact)
{
    const UserId mover = contact.viewer;
    _push.notify(*contact.other, fmt::format("{} has played. Your turn!", _users.nameOf(mover)),
        { { "type", "turn" }, { "senderId", mover } });
}

// Chats has already left out the sender and those who silenced the chat. Only a "text" message is
// quoted, because the data of other types is JSON.
void Notifications::tellMessage(UserId recipient, const Draft& draft)
{
    const std::string name = _users.nameOf(draft.sender);
    const std::string text = draft.type == "text"
        ? fmt::format("{}: {}", name, utf16Substring(draft.data, 0, LONGEST_PREVIEW))
        : fmt::format("{} sent you a message", name);
    _push.notify(recipient, text, { { "type", "chat" }, { "senderId", draft.sender } });
}

}

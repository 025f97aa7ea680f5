#include "server/client/Notifications.h"

namespace ombrix::server {

Notifications::Notifications(Core& core, Users& users, Accounts& accounts, Contacts& contacts, PubSub& pubSub)
    : _users(users)
    , _accounts(accounts)
    , _contacts(contacts)
    , _pubSub(pubSub)
{
    core.router().api(Access::Private, "/client/notification/send", std::bind_front(&Notifications::send, this));
}

Json Notifications::send(const Call& call)
{
    const UserId sender = call.caller();
    const UserId recipient = _users.named(call.text("recipientId"));
    const std::string text = call.text("text");
    require(!call.has("senderId") || call.id<UserId>("senderId") == sender);
    _contacts.requireUnblocked(required(_contacts.between(sender, recipient), errors::NOT_FOUND));

    if (_accounts.hasPushEnabled(recipient))
        _pubSub.publish(recipient, { { "notification", { { "senderId", sender }, { "text", text } } } });
    return success();
}

}

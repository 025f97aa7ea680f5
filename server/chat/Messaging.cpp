/*
 * Gives contacts and groups the same four message routes: get, read, send and initUpload. The
 * constructor supplies functions that turn a call into a chat id and check the caller's right to
 * it, one for reading and one for writing; the handlers then work on the id alone and leave
 * storage to Chats and Uploads. One more route, for contacts, changes a setting or makes the
 * contact.
 */
#include "server/chat/Messaging.h"

#include <algorithm>

namespace ombrix::server {

namespace {

// 16384 bytes, for the data and the JSON text of "appData" together.
constexpr std::size_t LARGEST_MESSAGE = 16 << 10;

constexpr std::string_view MESSAGE_TYPES[] = {
    "text",
    "sticker",
    "json/sticker",
    "json/image",
    "json/video",
    "json/audio",
    "json/chatEvent",
    "json/sharedSong",
};

}

// A blocked contact can still be read and marked as read, but sending and starting an upload need
// it unblocked. For groups, membership is enough for both.
Messaging::Messaging(
    Core& core, Chats& chats, Contacts& contacts, Groups& groups, Directory& directory, Uploads& uploads)
    : _chats(chats)
    , _contacts(contacts)
    , _directory(directory)
    , _uploads(uploads)
{
    const auto anyContact = [this](const Call& call) { return _contacts.namedIn(call).id; };
    const auto unblockedContact = [this](const Call& call) {
        const Contact contact = _contacts.namedIn(call);
        _contacts.requireUnblocked(contact);
        return contact.id;
    };
    const auto group = std::bind_front(&Groups::namedIn, &groups);

    addRoutes(core.router(), "/contact/id/{contact}/message/", anyContact, unblockedContact);
    addRoutes(core.router(), "/group/{group}/message/", group, group);
    core.router().api(
        Access::Private, "/contact/id/{contact}/update", std::bind_front(&Messaging::updateContact, this));
}

// The handlers capture the finders by value, because those passed in are locals of the constructor
// and are gone when a call arrives.
void Messaging::addRoutes(
    Router& router, const std::string& base, const ChatFinder& readable, const ChatFinder& writable)
{
    router.api(
        Access::Private, base + "get", [this, readable](const Call& call) { return getPage(call, readable(call)); });
    router.api(Access::Private, base + "read", [this, readable](const Call& call) {
        _chats.markRead(readable(call), call.caller(), call.number("messageSentAt"));
        return success();
    });
    router.api(
        Access::Private, base + "send", [this, writable](const Call& call) { return send(call, writable(call)); });
    router.api(Access::Private, base + "initUpload",
        [this, writable](const Call& call) { return _uploads.begin(call, writable(call)); });
}

// Marking comes before the page is taken, and it covers the chat to its end even when "olderThan"
// asks for an earlier page.
Json Messaging::getPage(const Call& call, ConnectionId chat)
{
    if (call.flagOr("markAsRead", false))
        _chats.markRead(chat, call.caller());
    return _chats.page(
        chat, call.caller(), call.has("olderThan") ? std::optional(call.number("olderThan")) : std::nullopt);
}

Json Messaging::send(const Call& call, ConnectionId chat)
{
    // The data may be as long as a whole body here, so that a long message reaches the size check
    // below and fails with its particular error. The stamp lets Chats recognise a repeated send.
    Draft draft = {
        .sender = call.caller(),
        .type = call.text("type"),
        .data = call.text("data", Core::LARGEST_BODY),
        .sentStamp = call.optionalText("sentStamp"),
        .canNotify = call.flagOr("canNotify", true),
    };
    require(std::ranges::count(MESSAGE_TYPES, draft.type) > 0);
    if (call.has("appData"))
        draft.appData = call.object("appData");
    // Without "appData" the text "null" is measured, which takes 4 bytes and leaves 16380 for the
    // data.
    require(draft.data.size() + toJsonText(draft.appData.value_or(Json())).size() <= LARGEST_MESSAGE,
        errors::MESSAGE_DATA_TOO_LARGE);
    return { { "message", _chats.post(chat, draft) } };
}

Json Messaging::updateContact(const Call& call)
{
    // With "flags" the client puts a user's id in the path. No flag means anything here, so that only makes the
    // contact.
    if (call.has("flags")) {
        require(call.json("flags").is_array());
        // The path holds a user's id without the prefix that marks it as one for the directory, so
        // the prefix is put in front before it is looked up.
        return _directory.meet(call.caller(),
            required(_directory.resolve(call.caller(), "kivId_" + call.pathText("contact")), errors::USER_NOT_FOUND));
    }
    // Here the path names a contact again, and the setting changes for the caller alone.
    _chats.setNotifying(_contacts.namedIn(call).id, call.caller(), call.flag("newMessageNotif"));
    return success();
}

}

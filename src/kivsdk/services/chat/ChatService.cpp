/*
 * Runs a chat's traffic in both directions. Outgoing messages pass through enqueueSend(), one line
 * shared by all chats, and confirmSend() turns the back-end's answer into the stored message.
 * Incoming records pass through processMessageData() and processChatData(), which upsert into the
 * Store, while getMessages() and getMessagesOlderThan() take pages from ChatPages and add them to
 * the chat. Changes may queue signals on the way, so the request paths end in publish(), which
 * stores the chat and releases them.
 */
#include "kivsdk/services/chat/ChatService.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/services/RecordRequest.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/chat/ChatPages.h"
#include "kivsdk/services/chat/MediaUpload.h"
#include "kivsdk/services/chat/messages/KivDataMessage.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/chat/messages/MessageKinds.h"
#include "kivsdk/services/connection/group/KivGroup.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/UserService.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

using ChatFuture = Future<Ref<KivChat>>;
using PageFuture = Future<KivChat::Messages>;

constexpr double SEND_TIMEOUT = 30'000;

/// Asking from just after a message brings that message too, and so joins the page to the loaded ones.
constexpr double PAGE_OVERLAP = 0.001;

// A chat has the same id as its connection, as processChatData() creates it, so that id addresses
// the group or the contact.
Future<Json> callOnChat(const KivChat& chat, std::string_view action, Json variables, double timeout = 0)
{
    return callOnRecord(
        as<KivGroup>(chat.connection()) ? "/group/" : "/contact/id/", chat.id(), action, std::move(variables), timeout);
}

PageFuture fetchPage(const Ref<KivChat>& chat, Json variables)
{
    return callOnChat(*chat, "/message/get", std::move(variables)).map([chat](const Json& answer) {
        return ChatPages::fromAnswer(chat, answer);
    });
}

/// Stores the chat and releases the signals. An answer that outlives its chat does not bring the chat back.
Ref<KivChat> publish(const Ref<KivChat>& chat)
{
    if (Kiv::store().getModel<KivChat>(chat->id()) == chat)
        Kiv::store().updateModel(chat);
    // Released even when the chat is no longer stored, since other models changed by the answer
    // may have signals waiting.
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return chat;
}

/// An answer without the stored message does not confirm a send.
Either<Json> storedRecord(const Json& answer)
{
    const Json& record = member(answer, "message");
    return numberAt(record, "sentAt") > 0 ? Either<Json>::Right(record)
                                          : Either<Json>::Left(ServerError(KivSdkErrors::SERVER_ERROR, answer));
}

// An archived connection is hidden whatever else holds. A group shows while the player is among
// its users, even if nothing has been written. Any other connection is hidden only if it has a
// chat without a latest message. The connection must not be null.
bool isDisplayed(const Ref<KivConnection>& connection)
{
    if (connection->isArchived())
        return false;
    if (const auto group = as<KivGroup>(connection))
        return includes(group->users(), Kiv::me());
    return !connection->chat() || connection->chat()->latestMessage();
}

// The parse is only a check: the data is kept as it came, not in its parsed form. If it fails, the
// message keeps its former content.
void applyContent(KivMessage& message, const Json& data)
{
    if (message.type() == KivMessage::MESSAGE_TYPE_TEXT)
        message.changeProperty(&KivMessage::_data, toText(data));
    else if (parseJson(toText(data)))
        message.changeDynamicProperty(&KivMessage::_data, data);
    else
        KivLogger::error("ChatService couldn't parse JSON message data", "the text is not JSON");
}

}

Signal<Ref<KivChat>>& ChatService::addedChat()
{
    return Store::instance().added<KivChat>();
}

Signal<Ref<KivChat>>& ChatService::updatedChat()
{
    return Store::instance().updated<KivChat>();
}

Signal<Ref<KivChat>>& ChatService::removedChat()
{
    return Store::instance().removed<KivChat>();
}

Signal<Ref<KivChat>>& ChatService::changedChat()
{
    return Store::instance().changed<KivChat>();
}

Signal<Ref<KivMessage>>& ChatService::addedMessage()
{
    return Store::instance().added<KivMessage>();
}

Signal<Ref<KivMessage>>& ChatService::updatedMessage()
{
    return Store::instance().updated<KivMessage>();
}

Signal<Ref<KivMessage>>& ChatService::removedMessage()
{
    return Store::instance().removed<KivMessage>();
}

Signal<Ref<KivMessage>>& ChatService::changedMessage()
{
    return Store::instance().changed<KivMessage>();
}

ChatService::ChatService()
    : Singleton("ChatService should only be accessed via Kiv.chatService")
{
}

std::vector<Ref<KivChat>> ChatService::getCachedChats() const
{
    return Kiv::store().getModelsOfType<KivChat>();
}

// A chat without a connection is logged and left out, so callers such as isDisplayed() may use
// each entry without a null check.
std::vector<Ref<KivConnection>> ChatService::getCachedChatConnections() const
{
    std::vector<Ref<KivConnection>> connections;
    for (const auto& chat : getCachedChats()) {
        if (chat->connection())
            connections.push_back(chat->connection());
        else
            KivLogger::error("KivChat(" + chat->id() + ").connection is null!");
    }
    return connections;
}

std::vector<Ref<KivConnection>> ChatService::getCachedDisplayedChatConnections() const
{
    return filtered(getCachedChatConnections(), isDisplayed);
}

// Counts chats, not messages: chats with 3, 0 and 5 unread messages give 2.
int ChatService::unreadChatCount() const
{
    return static_cast<int>(
        std::ranges::count_if(getCachedChats(), [](const Ref<KivChat>& chat) { return chat->nbUnread() > 0; }));
}

// Builds a sample that has a fixed id and counts as sent. Neither it nor its chat is put into the
// Store here, and each call makes new ones.
Ref<KivTextMessage> ChatService::typicalMessage() const
{
    auto message = KivTextMessage::createForSending(typicalChat(), "bli");
    message->changeProperty("_id", "typicalMessage");
    message->_status = KivMessage::MESSAGE_STATUS_SUCCESS;
    return message;
}

Ref<KivChat> ChatService::typicalChat() const
{
    return make<KivChat>("typicalChat");
}

// A media message goes through the upload unless it is a forwarded copy, whose content is already
// in _data and is sent like that of any other message.
ChatFuture ChatService::sendMessage(const Ref<KivMessage>& msg, const Json& appData, bool canNotify)
{
    if (const auto media = as<KivDataMessage>(msg); media && !media->_forwarding)
        return sendDataMessage(media);
    if (!isTruthy(msg->_data))
        return ChatFuture::failed(KivSdkErrors::MESSAGE_NOT_PREPARED_FOR_SENDING);

    // Captured by value now, so later changes to the message do not reach a request that is still
    // waiting in line.
    const Json variables = {
        { "type", msg->type() },
        { "data", msg->_data },
        { "appData", appData },
        { "canNotify", canNotify },
        { "sentStamp", msg->sentAtString() },
    };
    return enqueueSend(
        msg, [msg, variables] { return callOnChat(*msg->chat(), "/message/send", variables, SEND_TIMEOUT); });
}

// Takes two steps within one place in the line: the back-end first gives the upload addresses,
// then MediaUpload does the rest and yields the answer that enqueueSend() checks. The next message
// waits for the whole upload.
ChatFuture ChatService::sendDataMessage(const Ref<KivDataMessage>& msg, ProgressDelegate progressDelegate)
{
    if (msg->sendData().is_null())
        return ChatFuture::failed(KivSdkErrors::MESSAGE_NOT_PREPARED_FOR_SENDING);

    const auto deliver = [msg, progressDelegate] {
        return callOnChat(*msg->chat(), "/message/initUpload", msg->sendData())
            .chain([msg, progressDelegate](
                       const Json& addresses) { return make<MediaUpload>(msg, addresses, progressDelegate)->start(); });
    };
    // The local files go only after a confirmed send. After a failure they stay, as the same
    // message may be sent again and needs them.
    return enqueueSend(msg, deliver).onSuccess([msg] {
        for (const auto& file : { msg->_previewLocalURL, msg->_localURL }) {
            if (!file.empty())
                Kiv::storage().removeFile(file);
        }
    });
}

// Sends a copy and leaves the original untouched. A null chat is not caught here but makes
// enqueueSend() fail.
ChatFuture ChatService::forwardMessage(const Ref<KivMessage>& msg, const Ref<KivChat>& chat)
{
    if (msg->status() == KivMessage::MESSAGE_STATUS_PENDING)
        return ChatFuture::failed(KivSdkErrors::MESSAGE_ALREADY_SENT);

    // Created through the kind, so the copy has the same class as the original. Its id stays empty
    // until processMessageData() gives it the final one.
    const auto copy = as<KivMessage>(msg->kind().create(""));
    copy->setDefaultsForSending();
    copy->_chat = chat;
    copy->_type = msg->type();
    copy->_data = msg->_data;
    copy->_appData = msg->appData();
    // Must be set before sendMessage(), which would otherwise treat a copied media message as a
    // new upload.
    copy->_forwarding = true;
    return sendMessage(copy, copy->appData());
}

bool ChatService::deletePendingMessage(const Ref<KivMessage>& msg)
{
    // The count of erased entries tells whether the message was pending, so a second call for the
    // same message returns false and sends no signal.
    if (!msg->chat() || std::erase(msg->chat()->_pending, msg) == 0)
        return false;
    // Dispatched directly, because the message is taken from the chat's pending list and not from
    // the Store.
    removedMessage().dispatch(msg);
    return true;
}

// Sends one message at a time, in the order of the calls. `deliver` is not run until the message's
// turn comes. A message that is refused by the checks takes no place in the line, and a failed one
// may be passed in again.
ChatFuture ChatService::enqueueSend(const Ref<KivMessage>& msg, std::function<Future<Json>()> deliver)
{
    if (!msg->chat())
        return ChatFuture::failed(KivSdkErrors::MESSAGE_NOT_PREPARED_FOR_SENDING);
    if (msg->status() == KivMessage::MESSAGE_STATUS_PENDING || msg->status() == KivMessage::MESSAGE_STATUS_SUCCESS)
        return ChatFuture::failed(KivSdkErrors::MESSAGE_ALREADY_SENT);

    // The place in the line is taken first, since a listener to the pending list may send the next message.
    const TriggerFuture<Ref<KivChat>> sent;
    // _lastSend is the end of the line: each send waits for the future it finds there and leaves
    // its own for the next.
    const auto previous = std::exchange(_lastSend, sent);
    msg->chat()->pushPending(msg);

    // chainResult() goes on after a success and a failure alike, so one failed send does not block
    // those behind it. storedRecord() comes before the error handler, so an answer without a
    // stored message also marks the send as failed.
    const auto record = previous.chainResult(std::move(deliver)).refine(&storedRecord).onError([msg] {
        // One that has been joined to the back-end's copy did arrive, although the answer did not.
        if (msg->status() == KivMessage::MESSAGE_STATUS_PENDING) {
            msg->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_FAILED);
            msg->dispatchUpdated();
        }
    });
    // `sent` is settled only when confirmSend() is done. If A and B are sent in a row, B starts
    // after A has been confirmed, including any history that is loaded for it. An error skips
    // confirmSend() and is passed on to the caller.
    return sent.bind(record.chain(this, [this, msg](const Json& stored) { return confirmSend(msg, stored); }));
}

ChatFuture ChatService::confirmSend(const Ref<KivMessage>& msg, const Json& record)
{
    const auto chat = msg->chat();
    // The back-end's time replaces the local one before the message joins the chat's messages,
    // since time is what orders and pages them.
    msg->setSentAtString(textAt(record, "sentAt"));
    msg->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_SUCCESS);
    chat->addMessage(msg, true);
    // Passing msg as the existing one makes it the stored model under its final id. Without it, a
    // second object would be created for the same message.
    processMessageData(record, chat, msg);
    // If the sent message is the only one loaded, the chat's history has not been read yet, so it
    // is loaded now. That path publishes the chat itself.
    return chat->_messages.size() > 1 ? ChatFuture::completed(publish(chat)) : getMessages(chat);
}

// Loads the latest page, from the database if that suffices and otherwise from the back-end. A
// chat without a latest message has no stored page and therefore always leads to a request.
// `markAsRead` travels with the request, so it has no effect when the stored page is used.
ChatFuture ChatService::getMessages(const Ref<KivChat>& chat, bool markAsRead, bool forceRefresh)
{
    if (!chat)
        return ChatFuture::failed();

    const auto chooseSource = [chat, markAsRead, forceRefresh](const ChatPages::StoredPage& stored) {
        if (stored.isSufficient && !forceRefresh)
            return PageFuture::completed(stored.messages);
        return fetchPage(chat, { { "markAsRead", markAsRead } })
            .mapResult([stored](const Either<KivChat::Messages>& fetched) {
                // When the request fails, the stored messages serve instead, even if they are too
                // few or none. The exception is a purged request, whose failure is passed on.
                // forceRefresh skips the stored page as first choice but not as this fallback.
                const bool isFinal = fetched.isRight() || fetched.getLeft().requestFailure() == RequestFailure::Purged;
                return isFinal ? fetched : Either<KivChat::Messages>::Right(stored.messages);
            });
    };
    return ChatPages::loadStored(chat, chat->latestMessage())
        .chain(chooseSource)
        .map([chat](const KivChat::Messages& page) {
            // The page is joined first, because only then is it known which loaded messages are
            // cut off from the latest ones.
            chat->addPage(page);
            chat->dropMessagesBeforeGap();
            return publish(chat);
        })
        .onSuccess([initialized = chat->initialization()] { initialized.complete(); });
}

// The page contains the given message again, from either source, which ties it to what is loaded.
// Unlike getMessages(), a failed request is reported and not covered by stored messages.
ChatFuture ChatService::getMessagesOlderThan(const Ref<KivMessage>& message)
{
    const auto chat = message ? message->chat() : nullptr;
    if (!chat)
        return ChatFuture::failed();

    return ChatPages::loadStored(chat, message)
        .chain([chat, message](const ChatPages::StoredPage& stored) {
            if (stored.isSufficient)
                return PageFuture::completed(stored.messages);
            // For a message sent at 500.25, this asks for those older than 500.251.
            return fetchPage(chat, { { "olderThan", numberToText(message->sentAt() + PAGE_OVERLAP) } });
        })
        .map([chat](const KivChat::Messages& page) {
            chat->addPage(page);
            return publish(chat);
        });
}

ChatFuture ChatService::markAsRead(const Ref<KivChat>& chat)
{
    if (!chat)
        return ChatFuture::failed();
    // Nothing is unread, so no request is made.
    if (chat->nbUnread() == 0)
        return ChatFuture::completed();

    const auto& latest = chat->latestMessage();
    // Tells the back-end up to which message the chat was read; null if the chat has no latest
    // message.
    const Json variables = { { "messageSentAt", latest ? Json(latest->sentAtString()) : Json() } };
    return callOnChat(*chat, "/message/read", variables).map([chat] {
        // The count is cleared only after the back-end has answered, so a failed request leaves
        // the chat unread.
        chat->setNbUnread(0);
        return publish(chat);
    });
}

Future<Json> ChatService::updateChatNotificationSettings(const Ref<KivChat>& chat, bool enabled)
{
    if (!chat)
        return Future<Json>::failed();
    // The setting changes locally only on success, so a failure needs no undoing.
    return callOnChat(*chat, "/update", { { "newMessageNotif", enabled } }).onSuccess([chat, enabled] {
        chat->changeProperty(&KivChat::_chatNotifications, enabled);
        publish(chat);
    });
}

// Upserts the chat of a connection. Members that the data lacks leave the chat as it is, so a
// partial answer, such as the rest of a page in ChatPages::fromAnswer(), can be applied too.
Ref<KivChat> ChatService::processChatData(const Json& chatData, const Ref<KivConnection>& connection, bool dispatchNow)
{
    if (!connection)
        return nullptr;
    // The connection still has its chat but the Store has dropped it. The data is ignored, as
    // applying it would create a second chat under the same id.
    if (connection->chat() && !Kiv::store().getModel<KivChat>(connection->id()))
        return connection->chat();

    const auto chat = Kiv::store().getOrCreateModel<KivChat>(connection->id());
    chat->changeProperty(&KivChat::_connection, connection);
    for (const Json& record : elements(member(chatData, "messages"))) {
        if (const auto message = processMessageData(record, chat))
            chat->addMessage(message);
    }
    // This message becomes the latest one without joining the loaded messages, as there may be a
    // gap between them. A missing record gives null and keeps the former latest message.
    if (const auto latest = processMessageData(member(chatData, "latestMessage"), chat))
        chat->changeProperty(&KivChat::_latest, latest);
    // Checked first, because a missing number must not be taken for a count of 0.
    if (hasMember(chatData, "nbUnread"))
        chat->setNbUnread(intAt(chatData, "nbUnread"));
    chat->applyMember(chatData, "newMessageNotif", &KivChat::_chatNotifications);
    // The extra signal is queued only if the times really changed.
    if (hasMember(chatData, "readTimes")
        && chat->changeDynamicProperty(&KivChat::_readTimes, member(chatData, "readTimes")))
        Kiv::signalQueue().queueSignalWithValue(chat->updatedReadTimes, chat);
    return Kiv::store().updateModel(chat, dispatchNow);
}

// Finds or creates the message of a record and applies what the record holds. It returns null if
// the time, the sender or the type is missing or the type is unknown, so callers must check. It
// does not add the message to the chat's list.
Ref<KivMessage> ChatService::processMessageData(
    const Json& msgData, const Ref<KivChat>& chat, const Ref<KivMessage>& existing, bool dispatchNow)
{
    const auto sentAt = textAt(msgData, "sentAt");
    const auto senderId = textAt(msgData, "fromUserId");
    if (sentAt.empty() || senderId.empty() || !hasMember(msgData, "type"))
        return nullptr;

    const auto sender = Kiv::userService().processProfileId(senderId);
    const auto* kind = MessageKinds::kindOf(msgData);
    if (!kind) {
        KivLogger::error("Message is not of a recognized type.", member(msgData, "type"));
        return nullptr;
    }

    // Time and sender together identify a message: "500.25" from user "42" becomes "500.25:42".
    // The time is used as text, so no digit is lost in a conversion.
    const auto id = sentAt + ':' + senderId;
    auto message = as<KivMessage>(Kiv::store().getModel(*kind, id));
    // A message already stored under this id wins over `existing`, so a record that arrives twice
    // updates one object.
    if (!message) {
        message = existing ? existing : as<KivMessage>(kind->create(id));
        // The id must be set before the Store takes the message, since that is what it is found
        // by. Sender and time are set only in this branch, because the id is made of them and they
        // cannot differ later.
        message->changeProperty("_id", id);
        Kiv::store().updateModel(message, false, false);
        message->changeProperty(&KivMessage::_sender, sender);
        message->setSentAtString(sentAt);
    }

    if (chat)
        message->changeProperty(&KivMessage::_chat, chat);
    message->applyMember(msgData, "prevMsgState", &KivMessage::prevMsgState);
    // The mere presence of a status means success; its value is not read.
    if (hasMember(msgData, "status"))
        message->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_SUCCESS);
    if (hasMember(msgData, "data"))
        applyContent(*message, member(msgData, "data"));
    if (hasMember(msgData, "fromApp"))
        message->changeProperty(
            &KivMessage::_app, Kiv::appService().processAppData({ { "appId", member(msgData, "fromApp") } }));
    if (hasMember(msgData, "appData"))
        message->changeDynamicProperty(&KivMessage::_appData, member(msgData, "appData"));
    // The earlier updateModel() passes false for both flags. Only this call, with the message
    // filled in, passes on dispatchNow and the chat sync setting.
    return Kiv::store().updateModel(message, dispatchNow, Kiv::chatSync());
}

}

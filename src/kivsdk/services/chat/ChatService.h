#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivChat;
class KivConnection;
class KivDataMessage;
class KivMessage;
class KivTextMessage;

/// Sends, fetches and caches chat messages. Sends leave one at a time and in order, whatever becomes of each.
class ChatService : public Singleton<ChatService> {
public:
    using ProgressDelegate = std::function<void(double)>;

    ChatService();

    Signal<Ref<KivChat>>& addedChat();
    Signal<Ref<KivChat>>& updatedChat();
    Signal<Ref<KivChat>>& removedChat();
    Signal<Ref<KivChat>>& changedChat();

    /// The store signals each message under its own kind, so of these only deletePendingMessage() dispatches one.
    Signal<Ref<KivMessage>>& addedMessage();
    Signal<Ref<KivMessage>>& updatedMessage();
    Signal<Ref<KivMessage>>& removedMessage();
    Signal<Ref<KivMessage>>& changedMessage();

    /// The unread count of some chat has changed.
    Signal<> updatedUnreadChats;

    std::vector<Ref<KivChat>> getCachedChats() const;
    std::vector<Ref<KivConnection>> getCachedChatConnections() const;

    /// Without the archived ones, contacts with nothing said, and groups that the player is not in.
    std::vector<Ref<KivConnection>> getCachedDisplayedChatConnections() const;

    /// How many chats have unread messages.
    int unreadChatCount() const;

    /// Uncached samples for measuring a layout.
    Ref<KivTextMessage> typicalMessage() const;
    Ref<KivChat> typicalChat() const;

    /// The message is pending in its chat until the back-end has stored it. A failed one stays there and may be sent
    /// again.
    Future<Ref<KivChat>> sendMessage(const Ref<KivMessage>& msg, const Json& appData = {}, bool canNotify = true);

    /// The same for a message whose file has to be uploaded.
    Future<Ref<KivChat>> sendDataMessage(const Ref<KivDataMessage>& msg, ProgressDelegate progressDelegate = {});

    /// Sends a copy to another chat.
    Future<Ref<KivChat>> forwardMessage(const Ref<KivMessage>& msg, const Ref<KivChat>& chat);

    /// On this device only. Returns whether the message was pending.
    bool deletePendingMessage(const Ref<KivMessage>& msg);

    /// Loads the latest page. Offline it succeeds with what is cached; only a log-out makes it fail.
    Future<Ref<KivChat>> getMessages(const Ref<KivChat>& chat, bool markAsRead = true, bool forceRefresh = true);

    /// Loads the page before a message.
    Future<Ref<KivChat>> getMessagesOlderThan(const Ref<KivMessage>& message);

    /// Gives null at once when nothing is unread.
    Future<Ref<KivChat>> markAsRead(const Ref<KivChat>& chat);

    Future<Json> updateChatNotificationSettings(const Ref<KivChat>& chat, bool enabled);

    // Library-internal.

    /// Upserts a connection's chat. Null without a connection.
    Ref<KivChat> processChatData(const Json& chatData, const Ref<KivConnection>& connection, bool dispatchNow = false);

    /// Upserts a message; `existing` becomes that message unless one is cached already. Null for a record that is
    /// incomplete or of an unknown type.
    Ref<KivMessage> processMessageData(const Json& msgData, const Ref<KivChat>& chat,
        const Ref<KivMessage>& existing = nullptr, bool dispatchNow = false);

private:
    /// `deliver` runs when every earlier send has ended, and gives an answer that holds the stored "message".
    Future<Ref<KivChat>> enqueueSend(const Ref<KivMessage>& msg, std::function<Future<Json>()> deliver);
    Future<Ref<KivChat>> confirmSend(const Ref<KivMessage>& msg, const Json& record);

    Future<Ref<KivChat>> _lastSend = Future<Ref<KivChat>>::completed();
};

}

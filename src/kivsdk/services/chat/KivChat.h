#pragma once

#include "base/Future.h"
#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

class KivConnection;

/// The conversation of a contact or a group, whose id it shares: the messages loaded so far, and those on their way
/// out.
class KivChat : public KivModel {
public:
    using Messages = std::vector<Ref<KivMessage>>;

    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// A message later than the latest has arrived.
    Signal<Ref<KivChat>> newMessage;
    Signal<Ref<KivChat>> newPendingMessage;
    Signal<Ref<KivChat>> updatedLatest;
    Signal<Ref<KivChat>> updatedMessages;
    Signal<Ref<KivChat>> updatedPending;
    Signal<Ref<KivChat>> updatedReadTimes;

    const Ref<KivConnection>& connection() const { return _connection; }
    int nbUnread() const { return _nbUnread; }
    bool chatNotifications() const { return _chatNotifications; }
    const Json& readTimes() const { return _readTimes; }

    /// The oldest first, and no two with the same time.
    Messages messages() const { return _messages; }

    /// Sent from here and not confirmed, or failed; in the order of sending.
    Messages pending() const { return _pending; }

    /// It need not be among the loaded messages.
    const Ref<KivMessage>& latestMessage() const { return _latest; }
    Ref<KivMessage> oldestMessage() const { return _messages.empty() ? nullptr : _messages.front(); }

    /// Whether the back-end has messages older than the loaded ones. False while none is loaded.
    bool hasMore() const;

    /// Pending for as long as the messages that lead up to the latest one have not been fetched.
    Future<Unit> messagesInitialized() { return initialization(); }
    bool hasLoadedMessages() { return messagesInitialized().isComplete(); }

    // Library-internal.

    /// The completing side of messagesInitialized().
    TriggerFuture<Unit> initialization();

    /// Lists an outgoing message as pending, and signals that at once.
    Ref<KivMessage> pushPending(const Ref<KivMessage>& msg);

    /// Merges a message in by its time, and counts it if it is unread. `isSent` says that it comes from a send's
    /// answer; any other message of the player may be the back-end's copy of a pending one, which then takes its place.
    /// Returns false when it was loaded already, or nobody is logged in.
    bool addMessage(Ref<KivMessage> message, bool isSent = false);

    /// A count of 0 also moves the read mark to the latest message.
    void setNbUnread(int count);

    /// Adds a page, which has its newest message first. The loaded ones go if it does not reach back to them.
    void addPage(const Messages& page);

    /// Unloads whatever lies before the newest gap in the loaded messages.
    void dropMessagesBeforeGap();

    /// Removes the messages too.
    Ref<KivModel> remove() override;
    std::set<std::string> doNotParse() const override;

    /// How a message's row in the database refers to this chat.
    std::string rowReference() const;

    /// The time up to which the chat counts as read.
    double _lastNbUnreadTime = -1;
    int _nbUnread = 0;
    Ref<KivConnection> _connection;
    bool _chatNotifications = true;
    Json _readTimes;
    Ref<KivMessage> _latest;
    Messages _messages;
    Messages _pending;

private:
    double latestTime() const { return _latest ? _latest->sentAt() : 0; }
    Ref<KivMessage> findOriginalOf(const KivMessage& copy) const;
    void replaceCopy(const Ref<KivMessage>& copy, const Ref<KivMessage>& original);
    void advanceLatest(const Ref<KivMessage>& message, bool isMine);
    void queue(Signal<Ref<KivChat>>& signal);

    /// Made at first use: most chats are never opened, and a start-up restores thousands.
    std::optional<TriggerFuture<Unit>> _messagesInitialized;

    /// The latest time known when the present run of sends began. Nothing up to it can be a copy of one of them.
    double _latestBeforeSending = 0;
};

}

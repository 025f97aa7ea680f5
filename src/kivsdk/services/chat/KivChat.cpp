/*
 * Keeps one chat's loaded messages in time order beside its outgoing ones, and maintains the
 * latest message, the unread count and the read mark. An outgoing message enters through
 * pushPending() and moves to the loaded list when addMessage() merges it, either directly or in
 * place of the back-end's copy. Fetched pages pass through addMessage() too, so duplicates and
 * unread messages are handled in one place. Changes made by a merge are announced through the
 * signal queue, whereas pushPending() dispatches at once.
 */
#include "kivsdk/services/chat/KivChat.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "kivsdk/utils/ReflectUtils.h"

namespace ombrix {

namespace {

bool isBeingSent(const Ref<KivMessage>& message)
{
    return message->status() == KivMessage::MESSAGE_STATUS_PENDING;
}

}

const ModelKind& KivChat::modelKind()
{
    static const auto kind = ModelKind::describe<KivChat, KivModel>({
        { "_lastNbUnreadTime", &KivChat::_lastNbUnreadTime },
        { "_nbUnread", &KivChat::_nbUnread },
        { "_connection", &KivChat::_connection },
        { "_chatNotifications", &KivChat::_chatNotifications },
        { "_readTimes", &KivChat::_readTimes },
        { "_latest", &KivChat::_latest },
        { "_messages", &KivChat::_messages },
        { "_pending", &KivChat::_pending },
    });
    return kind;
}

std::set<std::string> KivChat::doNotParse() const
{
    std::set<std::string> names = { "_messages", "_pending" };
    if (!Kiv::chatSync())
        names.insert("_latest");
    return names;
}

std::string KivChat::rowReference() const
{
    // Stored rows are matched against this exact text in remove(), so its form must stay the one
    // they were written with.
    return modelKind().tableName() + '|' + id();
}

bool KivChat::hasMore() const
{
    // The oldest loaded message decides. Both PREV_STATE_ON_SERVER and PREV_STATE_IN_DB count as
    // more; only PREV_STATE_NULL marks the start of the chat.
    return !_messages.empty() && _messages.front()->prevMsgState != KivMessage::PREV_STATE_NULL;
}

TriggerFuture<Unit> KivChat::initialization()
{
    if (!_messagesInitialized)
        _messagesInitialized = TriggerFuture<Unit>::completed();
    // A gap before the latest message calls for a new future once the old one is complete; whoever
    // holds the old one still sees it completed. A future that is still pending is kept, so all
    // who wait share it.
    if (_latest && _latest->followsGap() && _messagesInitialized->isComplete())
        _messagesInitialized = TriggerFuture<Unit>();
    return *_messagesInitialized;
}

Ref<KivMessage> KivChat::pushPending(const Ref<KivMessage>& msg)
{
    // This has to come before the status change: a failed message that is sent again is still
    // listed, and would otherwise count as a send under way and keep an outdated mark. While any
    // send is under way the mark stays put. If it was 100 when the first of two sends began, it is
    // still 100 for the second.
    if (std::ranges::none_of(_pending, isBeingSent))
        _latestBeforeSending = latestTime();
    if (msg->changeProperty(&KivMessage::_status, KivMessage::MESSAGE_STATUS_PENDING))
        msg->dispatchUpdated();
    // A failed message that is sent again is listed already, so it keeps its place and neither
    // signal is repeated.
    if (!includes(_messages, msg) && appendUnique(_pending, msg)) {
        newPendingMessage.dispatch(retain(this));
        updatedPending.dispatch(retain(this));
    }
    return msg;
}

bool KivChat::addMessage(Ref<KivMessage> message, bool isSent)
{
    const auto me = Kiv::me();
    if (!me || includes(_messages, message))
        return false;

    const bool isMine = message->sender() == me->profile();
    // The pending object is kept and takes over the copy's identity, so references to it stay
    // valid. If the same object is added again later, the check above stops it.
    if (isMine && !isSent && !includes(_pending, message)) {
        if (const auto original = findOriginalOf(*message)) {
            replaceCopy(message, original);
            message = original;
        }
    }
    // Leaving the pending list goes with entering the loaded one, so a message is not shown in
    // both.
    if (std::erase(_pending, message) > 0)
        queue(updatedPending);

    // Strictly later, so an older message from a fetched page neither raises the unread count nor
    // queues newMessage.
    if (!_latest || message->sentAt() > _latest->sentAt())
        advanceLatest(message, isMine);
    ReflectUtils::binaryInsert(message, _messages, &KivMessage::sentAt);
    _state = ModelState::STATE_CHANGED;
    queue(updatedMessages);
    return true;
}

Ref<KivMessage> KivChat::findOriginalOf(const KivMessage& copy) const
{
    // A copy must be later than both the mark and the last loaded message. With the mark at 100
    // and the last message at 120, one sent at 110 is refused and one at 130 goes on to the
    // comparison. Of several pending messages with equal content the first listed is taken, which
    // is the one sent first; failed ones are passed over.
    if (copy.sentAt() <= _latestBeforeSending || (!_messages.empty() && copy.sentAt() <= _messages.back()->sentAt()))
        return nullptr;
    return firstWhere(_pending, [&](const Ref<KivMessage>& candidate) {
        return isBeingSent(candidate) && ReflectUtils::valueCompare(candidate->_data, copy._data);
    });
}

void KivChat::replaceCopy(const Ref<KivMessage>& copy, const Ref<KivMessage>& original)
{
    original->changeProperty("_id", copy->id());
    original->setSentAtString(copy->sentAtString());
    original->_status = copy->status();
    original->prevMsgState = copy->prevMsgState;
    // Comes after the assignments above, because the original had no id until it took the copy's.
    Kiv::store().updateModel(original, false, Kiv::chatSync());
    if (_latest == copy)
        _latest = original;
}

void KivChat::advanceLatest(const Ref<KivMessage>& message, bool isMine)
{
    queue(newMessage);
    // The player's own message moves the read mark but leaves the count alone. With the mark at
    // 100, somebody else's message at 105 adds one, while one at 95 adds nothing.
    if (isMine)
        _lastNbUnreadTime = message->sentAt();
    else if (message->sentAt() > _lastNbUnreadTime)
        setNbUnread(_nbUnread + 1);
    _latest = message;
    queue(updatedLatest);
}

void KivChat::setNbUnread(int count)
{
    if (changeProperty(&KivChat::_nbUnread, count))
        Kiv::signalQueue().queueSignalWithValue(Kiv::chatService().updatedUnreadChats);
    // Runs even if the count was 0 already, so the read mark still catches up with the latest
    // message.
    if (count == 0 && _latest)
        changeProperty(&KivChat::_lastNbUnreadTime, _latest->sentAt());
}

void KivChat::addPage(const Messages& page)
{
    // The back of the page is its oldest message. With the latest at 100, a page from 150 down to
    // 120 leaves a possible hole and clears the list, while one from 150 down to 90 overlaps and
    // is merged. The test must precede the loop, which moves the latest time.
    if (!page.empty() && page.back()->sentAt() > latestTime())
        _messages.clear();
    for (const auto& message : page)
        addMessage(message);
}

void KivChat::dropMessagesBeforeGap()
{
    const auto newest = std::ranges::find_if(_messages.rbegin(), _messages.rend(), &KivMessage::followsGap);
    if (newest == _messages.rend() || *newest == _messages.front())
        return;
    // The base of a reverse iterator lies one past its element, so std::prev() gives the message
    // after the gap, and that one stays. With gaps before the first and fourth of five messages,
    // the first three go and the last two remain.
    _messages.erase(_messages.begin(), std::prev(newest.base()));
    _state = ModelState::STATE_CHANGED;
}

Ref<KivModel> KivChat::remove()
{
    // messages() returns a copy, so the loop does not depend on _messages staying unchanged while
    // its elements are removed.
    for (const auto& message : messages())
        message->remove();
    // Clears the rows of messages that were never loaded, which the loop above cannot reach.
    if (Kiv::hasInstance() && Kiv::chatSync())
        LocalDatabase::instance().removeEntriesOfTableWithValue(KivMessage::TABLE_NAME, "_chat", rowReference());
    return KivModel::remove();
}

void KivChat::queue(Signal<Ref<KivChat>>& signal)
{
    Kiv::signalQueue().queueSignalWithValue(signal, retain(this));
}

}

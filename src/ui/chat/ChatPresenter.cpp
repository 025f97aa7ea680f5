/*
 * Feeds the chat screen with rows and carries out what the player does there. Sent texts wait in
 * _fakeStackedMessages, which getMessages() appends to the chat's own list until the next update
 * clears it. Changes to that list and updates from the chat service reach the screen through the
 * _draw signal, after which it asks for the rows again. The opponent and the chat are looked up on
 * each call, and either may be null.
 */
#include "ui/chat/ChatPresenter.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SettingsController.h"
#include "logic/manager/ITracker.h"
#include "logic/model/Pvp.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix {

namespace {

constexpr auto RANDOM_ORIGIN = "Random";
constexpr auto CHAT_FILTERED_KEY = "chatFiltered";

}

void ChatPresenter::init()
{
    // Listens before it looks at the chat. A chat whose messages are loaded counts as fetched at
    // once; otherwise the first update sets the flag.
    Kiv::chatService().updatedChat().add(this, &ChatPresenter::refreshMessages);
    const auto shown = chat();
    _hasFetchedData = shown && shown->hasLoadedMessages();
}

void ChatPresenter::stopUpdate()
{
    Kiv::chatService().updatedChat().remove(this);
}

Ref<KivUser> ChatPresenter::opponent() const
{
    return ChatController::instance().getCurrentUser();
}

Ref<KivChat> ChatPresenter::chat() const
{
    const auto user = opponent();
    return user ? user->chat() : nullptr;
}

std::string ChatPresenter::getOpponentId() const
{
    const auto user = opponent();
    return user ? user->id() : "";
}

std::string ChatPresenter::getOpponentName() const
{
    const auto user = opponent();
    return user && user->profile() ? user->profile()->anonName() : "";
}

ChatPresenter::Rows ChatPresenter::getMessages() const
{
    // A copy, so that the waiting texts are not added to the chat's own list.
    auto messages = chat() ? chat()->messages() : KivChat::Messages {};
    messages.insert(messages.end(), _fakeStackedMessages.begin(), _fakeStackedMessages.end());

    Rows rows;
    // Stands for no day yet, so that the first message gets a delimiter before it.
    std::int64_t currentDay = -1;
    for (const auto& message : messages) {
        ChatMessageViewModel row(message);
        // Compares with the row before only. Should a waiting text bear an earlier day than the
        // last loaded message, that day gets a second delimiter.
        if (const auto day = row.dayTimestamp(); day != currentDay) {
            currentDay = day;
            // The delimiter carries the start of its day, not the message's time, so it stays the
            // same row for the screen when an older message of that day joins.
            rows.emplace_back(nullptr, static_cast<double>(day));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ChatPresenter::latestMatchOrigin() const
{
    const auto id = getOpponentId();
    std::string origin;
    // Runs through the whole list without stopping, so the last match with this opponent decides.
    for (const auto& pvp : PvpController::instance().getPvpList()) {
        if (const auto other = pvp->opponent(); other && other->id() == id)
            origin = pvp->origin();
    }
    return origin;
}

// With the setting off, an opponent from a match of any other known origin can still be chatted
// with.
bool ChatPresenter::hasDisabledChat() const
{
    if (UserProxy::instance().getChatSetting())
        return false;
    const auto origin = latestMatchOrigin();
    return origin.empty() || origin == RANDOM_ORIGIN;
}

bool ChatPresenter::hasMessageToShow() const
{
    // Until the first update the screen thus draws an empty list instead of the invitation to
    // start talking.
    return !_hasFetchedData || (chat() && !chat()->messages().empty());
}

bool ChatPresenter::isChattingAgainstBot() const
{
    return getOpponentId() == Game::config().BOT_ID;
}

// The counterpart of hasDisabledChat() for the opponent's own filter: with it on, a random or
// unknown origin gives false.
bool ChatPresenter::mayNotifyOpponent() const
{
    const auto user = opponent();
    if (!user || !isTruthy(user->getData(CHAT_FILTERED_KEY)))
        return true;
    const auto origin = latestMatchOrigin();
    return !origin.empty() && origin != RANDOM_ORIGIN;
}

void ChatPresenter::sendMessage(const std::string& text)
{
    const auto shown = chat();
    if (!shown)
        return;
    // The text joins the list before it is sent, so that it is drawn without waiting for the
    // service. The error handler holds the same message, by which dropFailedSend() finds it again.
    const auto message = KivTextMessage::createForSending(shown, text);
    _fakeStackedMessages.push_back(message);
    _draw.dispatch();

    Kiv::chatService().sendMessage(message, {}, mayNotifyOpponent()).onError(this, [this, message](const Error& error) {
        dropFailedSend(message, error);
    });
    natives().tracker->logEvent(AnalyticsConstants::CHAT_MESSAGE);
}

// An update may have emptied the list in the meantime; then there is nothing to redraw, but the
// error is still shown.
void ChatPresenter::dropFailedSend(const Ref<KivTextMessage>& message, const Error& error)
{
    // Left in the list, the text would look sent until the next update took it away.
    if (std::erase(_fakeStackedMessages, message) > 0)
        _draw.dispatch();
    ErrorHandlerController::instance().displayDefaultError(error);
}

void ChatPresenter::refreshMessages()
{
    // Both fields must change before the signal, because the screen reads the rows during it. A
    // waiting text left in the list would show twice once the chat holds it.
    _hasFetchedData = true;
    _fakeStackedMessages.clear();
    _draw.dispatch();
    if (const auto shown = chat())
        Kiv::chatService().markAsRead(shown);
}

void ChatPresenter::fetchOldMessage()
{
    const auto shown = chat();
    // The screen calls this for every scroll step near the top, so the flag keeps it to one
    // request at a time. The oldest message is the mark from which the next page is counted, so
    // without one there is nothing to ask for.
    if (_isUpdating || !shown || !shown->hasMore() || !shown->oldestMessage())
        return;
    _isUpdating = true;
    Kiv::chatService().getMessagesOlderThan(shown->oldestMessage()).onResult(this, [this] { _isUpdating = false; });
}

void ChatPresenter::back()
{
    ChatController::instance().exitChat();
}

void ChatPresenter::goToProfile()
{
    ProfileController::instance().displayProfile(opponent(), ProfileController::REF_CHAT);
}

// `onConfirmed` hangs on success alone, while the returned future lets the caller act once the
// pop-up is done.
Future<Unit> ChatPresenter::confirmGoingToParlendo(std::function<void()> onConfirmed)
{
    return screens()
        .showParlendoPopUp(PopUpInfoConstants::CONFIRM_PARLENDO_REDIRECT)
        .onSuccess(this, std::move(onConfirmed));
}

void ChatPresenter::enableChatWithRandom()
{
    // This does not signal a redraw; the screen draws again itself after the call.
    SettingsController::instance().changeChatSetting(true);
}

}

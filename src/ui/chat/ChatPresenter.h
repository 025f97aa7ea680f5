#pragma once

#include "base/Future.h"
#include "ui/chat/ChatMessageViewModel.h"

#include <vector>

namespace ombrix {

class KivChat;
class KivTextMessage;
class KivUser;

/// The chat with the opponent that ChatController holds: its rows, with a delimiter before each day, the texts on
/// their way out, older pages, and the ways out of the chat.
class ChatPresenter : public Owner {
public:
    using Rows = std::vector<ChatMessageViewModel>;

    /// Calls the screen's function whenever the rows may have changed.
    template<std::derived_from<Owner> Screen>
    ChatPresenter(Screen* screen, auto drawFunction)
    {
        _draw.add(screen, drawFunction);
    }

    /// The screen calls it when it leaves.
    void stopUpdate();

    std::string getOpponentId() const;
    std::string getOpponentName() const;

    /// The loaded messages, then the texts sent since the last update, whatever their times.
    Rows getMessages() const;

    /// Chat with strangers is off, and this opponent came at random or from nowhere known.
    bool hasDisabledChat() const;
    /// True also while the first page is on its way.
    bool hasMessageToShow() const;
    bool isChattingAgainstBot() const;

    /// The text shows at once. A send that fails is shown as an error and leaves the list.
    void sendMessage(const std::string& text);
    /// The page before the oldest loaded message, one page at a time.
    void fetchOldMessage();

    void back();
    void goToProfile();
    /// Runs `onConfirmed` if the player agrees to go on in the companion app. The future ends with the pop-up.
    Future<Unit> confirmGoingToParlendo(std::function<void()> onConfirmed);
    void enableChatWithRandom();

private:
    void init() override;
    void refreshMessages();
    void dropFailedSend(const Ref<KivTextMessage>& message, const Error& error);

    Ref<KivUser> opponent() const;
    Ref<KivChat> chat() const;
    /// The origin of the latest match with the opponent; empty without one.
    std::string latestMatchOrigin() const;
    bool mayNotifyOpponent() const;

    Signal<> _draw;
    std::vector<Ref<KivTextMessage>> _fakeStackedMessages;
    bool _hasFetchedData = false;
    bool _isUpdating = false;
};

}

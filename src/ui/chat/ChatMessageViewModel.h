#pragma once

#include "base/Owner.h"

#include <cstdint>
#include <string>

namespace ombrix {

class Clock;
class KivMessage;

/// One row of the chat: a message, or the delimiter that opens a day.
class ChatMessageViewModel {
public:
    /// A delimiter has no message, and takes the date in seconds.
    explicit ChatMessageViewModel(Ref<KivMessage> message, double date = 0);

    /// In UTF-16 units. A longer text shows this much of itself and three dots.
    static constexpr std::size_t LONGEST_TEXT = 200;

    /// The moment at which the local day of a time began, in whole seconds. A day on which the clocks change is
    /// 23 or 25 hours long, so it is not the time less the hours shown.
    static std::int64_t localMidnight(double seconds, const Clock& clock);

    const Ref<KivMessage>& message() const { return _message; }
    bool isTimeDelimiter() const { return !_message; }
    bool isUserMessage() const;

    /// A message's words, a line about a kind that only the companion shows, or a delimiter's date.
    std::string text() const;
    /// The frame of the notice's icon.
    std::string richIcon() const;
    bool hasRichData() const;

    std::int64_t dayTimestamp() const;
    /// The local time of day, short, as the player's language and the phone's region write it.
    std::string time() const;
    double dateTimeTimestamp() const { return _date; }

    std::string senderPictureUrl() const;
    /// The family app that sent it, by name; empty for this game.
    std::string app() const;

    bool hasSmileys() const;
    bool hasKivCard() const;
    std::string kivCardId() const;

private:
    Ref<KivMessage> _message;
    double _date;
};

}

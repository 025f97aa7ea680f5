/*
 * Derives what a chat row displays from its message, or from a bare date when the row is a day's
 * delimiter. Times are seconds since the epoch; they are shifted to the local wall clock before
 * being cut into days or minutes. Kinds other than text are looked up in one table, which gives
 * both the notice's words and its icon. Nothing is cached, so each call reads the message anew.
 */
#include "ui/chat/ChatMessageViewModel.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/chat/messages/KivAudioMessage.h"
#include "kivsdk/services/chat/messages/KivImageMessage.h"
#include "kivsdk/services/chat/messages/KivMusicMessage.h"
#include "kivsdk/services/chat/messages/KivStickerMessage.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/chat/messages/KivYoutubeMessage.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/Clock.h"
#include "platform/Dates.h"
#include "ui/chat/SmileyTags.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ombrix {

namespace {

constexpr double SECONDS_A_DAY = 86400;
constexpr double SECONDS_A_MINUTE = 60;
constexpr auto KIV_CARD_KEY = "pollId";

constexpr std::pair<std::string_view, std::string_view> APP_NAMES[] = {
    { "Brontal", "Parlendo" },
    { "Glimmerax", "Glimmerax" },
    { "Merrowin", "Merrowin" },
};

/// The notices of the kinds that only the companion shows: what they say after the sender's name, and their icon.
struct RichKind {
    bool (*matches)(const KivMessage&);
    std::string_view sentWhat;
    std::string_view icon;
};

// Matches classes derived from Kind as well. As richKindOf() takes the first match, a derived kind
// would have to stand before its base in the table.
template<class Kind>
bool isA(const KivMessage& message)
{
    return dynamic_cast<const Kind*>(&message) != nullptr;
}

constexpr RichKind RICH_KINDS[] = {
    { &isA<KivAudioMessage>, " sent a song in Parlendo", "Audio" },
    { &isA<KivMusicMessage>, " sent a song in Parlendo", "Audio" },
    { &isA<KivStickerMessage>, " sent a sticker in Parlendo", "Sticker" },
    { &isA<KivImageMessage>, " sent an image in Parlendo", "Image" },
    { &isA<KivYoutubeMessage>, " sent a video in Parlendo", "YouTube Video" },
};
constexpr auto UNAVAILABLE_TEXT = "Not Available";
constexpr auto DEFAULT_RICH_ICON = "Audio";

// The result points into the constant table, so it stays valid. It is null for texts and for kinds
// that the table lacks.
const RichKind* richKindOf(const KivMessage& message)
{
    for (const auto& kind : RICH_KINDS) {
        if (kind.matches(message))
            return &kind;
    }
    return nullptr;
}

constexpr std::int64_t MINUTES_A_DAY = 1440;

/// Seconds since the epoch, as the local wall clock reads them.
double localSeconds(double seconds, const Clock& clock)
{
    // The clock takes milliseconds and gives minutes, negative to the east: an offset of -120 adds
    // 7200 seconds.
    return seconds - clock.timezoneOffset(seconds * 1000) * SECONDS_A_MINUTE;
}

std::string delimiterText(double seconds)
{
    using namespace std::chrono;
    // Rounds down rather than towards zero, so that one second before the epoch falls on day -1
    // and not on day 0.
    const sys_days day { days {
        static_cast<int>(std::floor(localSeconds(seconds, Clock::instance()) / SECONDS_A_DAY)) } };
    return dateText(year_month_day(day), TranslationManager::writingLocale());
}

}

// The date is read from the member, as the parameter has been moved from by then. This relies on
// _message being declared before _date.
ChatMessageViewModel::ChatMessageViewModel(Ref<KivMessage> message, double date)
    : _message(std::move(message))
    , _date(_message ? _message->sentAt() : date)
{
}

std::int64_t ChatMessageViewModel::localMidnight(double seconds, const Clock& clock)
{
    const double whole = std::trunc(seconds);
    const double midnightOnTheWall = std::floor(localSeconds(whole, clock) / SECONDS_A_DAY) * SECONDS_A_DAY;
    // The offset at the moment itself may not be the one that held at midnight; that one is found from a first guess.
    const double guess = midnightOnTheWall + clock.timezoneOffset(whole * 1000) * SECONDS_A_MINUTE;
    // Say the clocks went from UTC+1 to UTC+2 at two in the morning, and it is noon. The guess
    // uses +2 and lands on 22:00 UTC of the day before; +1 held then, so the result is 23:00 UTC.
    return static_cast<std::int64_t>(midnightOnTheWall + clock.timezoneOffset(guess * 1000) * SECONDS_A_MINUTE);
}

bool ChatMessageViewModel::isUserMessage() const
{
    const auto me = Kiv::me();
    // Without a sender or a signed-in player the row counts as the other side's.
    return _message && _message->sender() && me && _message->sender()->id() == me->id();
}

std::string ChatMessageViewModel::text() const
{
    if (!_message)
        return delimiterText(_date);
    if (const auto textMessage = as<KivTextMessage>(_message)) {
        const auto words = textMessage->text();
        // A text of exactly 200 units stays whole; one of 201 shows its first 200 and the dots.
        return utf16Length(words) > LONGEST_TEXT ? utf16Substring(words, 0, LONGEST_TEXT) + "..." : words;
    }
    if (const auto* kind = richKindOf(*_message))
        return (_message->sender() ? _message->sender()->anonName() : "?") + std::string(kind->sentWhat);
    return UNAVAILABLE_TEXT;
}

std::string ChatMessageViewModel::richIcon() const
{
    // Delimiters and unlisted kinds fall back on the default icon, so there is a frame name to
    // show in any case.
    const auto* kind = _message ? richKindOf(*_message) : nullptr;
    return std::string(kind ? kind->icon : DEFAULT_RICH_ICON);
}

bool ChatMessageViewModel::hasRichData() const
{
    // Also true for a kind that the table lacks, whose text() is then the "Not Available" line.
    return _message && !as<KivTextMessage>(_message);
}

std::int64_t ChatMessageViewModel::dayTimestamp() const
{
    return localMidnight(_date, Clock::instance());
}

std::string ChatMessageViewModel::time() const
{
    const auto minutes
        = static_cast<std::int64_t>(std::floor(localSeconds(_date, Clock::instance()) / SECONDS_A_MINUTE));
    // The remainder of a negative number is negative in C++, hence the second step: minute -1
    // becomes 1439, which is 23:59.
    const auto minuteOfDay = ((minutes % MINUTES_A_DAY) + MINUTES_A_DAY) % MINUTES_A_DAY;
    return timeOfDayText(std::chrono::minutes(minuteOfDay), TranslationManager::writingLocale());
}

std::string ChatMessageViewModel::senderPictureUrl() const
{
    return _message && _message->sender() ? _message->sender()->pictureURL() : "";
}

std::string ChatMessageViewModel::app() const
{
    if (!_message || !_message->app())
        return {};
    for (const auto& [id, name] : APP_NAMES) {
        // An app that is not in the table gives an empty name, just like a message without an app.
        if (_message->app()->id() == id)
            return std::string(name);
    }
    return {};
}

bool ChatMessageViewModel::hasSmileys() const
{
    // Looks at the text as shown, so a smiley beyond the cut of a long message does not count.
    return !findSmileyTags(text()).empty();
}

bool ChatMessageViewModel::hasKivCard() const
{
    // The card's id sits in the message's app data under this key; kivCardId() reads the same
    // entry.
    return _message && hasMember(_message->appData(), KIV_CARD_KEY);
}

std::string ChatMessageViewModel::kivCardId() const
{
    return _message ? textAt(_message->appData(), KIV_CARD_KEY) : "";
}

}

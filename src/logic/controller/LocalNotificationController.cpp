/*
 * Schedules and cancels device notifications by id, and remembers in two stored files what has
 * been planned. The retention file lets the reminders be planned once and cancelled once. The
 * expiry file lists the matches whose warnings are cancelled before new ones are set. Without a
 * push manager nothing is scheduled.
 */
#include "logic/controller/LocalNotificationController.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/utils/KivTools.h"
#include "logic/GameNativeServices.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/manager/IPushNotificationManager.h"
#include "logic/model/Pvp.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/Clock.h"

#include <algorithm>

namespace ombrix {

namespace {

constexpr int DAY = 24 * 60 * 60;

// The fixed ids must differ from each other and from those in REMINDERS, since cancelling goes by
// the id alone.
constexpr int WEEKLY_RESET_ID = 2;
constexpr int BOT_TURN_ID = 1004;

/// Holds RETENTION_STATUS.
constexpr auto RETENTION_FILE = "localRetention.txt";
constexpr auto RETENTION_STATUS = "retentionStatus";
// Stored as numbers, so the order must stay: PLANNED is 0 and CANCELLED is 1 in the files on
// devices.
enum RetentionStatus { PLANNED, CANCELLED };

/// The time of every expiry warning ever planned, by the id of its game record.
constexpr auto EXPIRY_FILE = "retention.txt";

struct Reminder {
    int id;
    const char* text;
    // In seconds from the moment of planning.
    int delay;
};

constexpr Reminder REMINDERS[] = {
    { 1000, "LOCAL_RETENTION_TEXT_A", 10 * 60 },
    { 1001, "LOCAL_RETENTION_TEXT_B", DAY },
    { 1002, "LOCAL_RETENTION_TEXT_C", 3 * DAY },
    { 1003, "LOCAL_RETENTION_TEXT_D", 7 * DAY },
};

/// Picture characters of a private range, which Android lacks.
constexpr std::pair<const char*, const char*> PICTURES[] = {
    { "{statue}", "\uE51D" },
    { "{france}", "\uE50D" },
    { "{sushi}", "\uE344" },
    { "{china}", "\uE513" },
    { "{plane}", "\uE01D" },
    { "{flags}", "\uE50C\uE50D\uE50B\uE50F\uE510\uE513\uE511" },
};

IPushNotificationManager* push()
{
    return natives().pushNotification.get();
}

IStorageManager& storage()
{
    return *natives().storage;
}

/// A match's time is the opponent's word, and may be any number.
std::int64_t toWholeSeconds(double time)
{
    // Converting a double beyond the range of int64 is undefined, hence the cap: 1e30 becomes
    // 1e12. Zero, negative numbers and NaN fail the comparison below and give 0.
    constexpr double FAR_FUTURE = 1e12;
    return time > 0 ? static_cast<std::int64_t>(std::min(time, FAR_FUTURE)) : 0;
}

void schedule(int id, const std::string& text, double time)
{
    if (push())
        push()->sendLocalNotification(text, toWholeSeconds(time), 0, id);
}

std::string withPictures(std::string text)
{
    // Each placeholder is replaced once; a second {plane} in the same text would stay.
    for (const auto& [placeholder, picture] : PICTURES)
        text = replaceFirst(text, placeholder, KivTools::isAndroid() ? "" : picture);
    return text;
}

/// A record's id begins with that of its contact.
int notificationIdOf(const std::string& gameId)
{
    // "4217-3" gives 4217. In an id of digits alone, find_first_not_of returns npos and substr
    // takes the whole of it.
    return toInt32(gameId.substr(0, gameId.find_first_not_of("0123456789")));
}

std::string expiryWarningFor(const KivMultiplayerGame& game)
{
    const auto opponent = game.opponent();
    const auto name = opponent && opponent->profile() ? opponent->profile()->anonName() : "";
    return TranslationManager::getText("LOCAL_PVP_EXPIRED_TEXT", { { "opponent", name } });
}

}

void LocalNotificationController::setupRetentionNotification()
{
    // Either status blocks planning, so cancelled reminders do not come back.
    if (!push() || hasMember(storage().loadObject(RETENTION_FILE), RETENTION_STATUS))
        return;
    for (const auto& reminder : REMINDERS)
        schedule(reminder.id, withPictures(TranslationManager::getText(reminder.text)),
            Clock::instance().nowInSeconds() + reminder.delay);
    storage().storeObject(RETENTION_FILE, { { RETENTION_STATUS, PLANNED } });
}

void LocalNotificationController::cancelRetention()
{
    const Json file = storage().loadObject(RETENTION_FILE);
    // After a cancellation the status is CANCELLED, and later calls stop here.
    if (!push() || !looselyEqual(member(file, RETENTION_STATUS), PLANNED))
        return;
    for (const auto& reminder : REMINDERS)
        push()->cancelLocalNotification(reminder.id);
    storage().storeObject(RETENTION_FILE, { { RETENTION_STATUS, CANCELLED } });
}

void LocalNotificationController::setupPvpExpiredNotification(
    const std::vector<Ref<KivMultiplayerGame>>& gameData, double todayTimestamp)
{
    Json planned = storage().loadObject(EXPIRY_FILE);
    if (!planned.is_object())
        planned = Json::object();

    if (push()) {
        // Goes by the ids in the file, not by gameData, so a match that has ended or gone since
        // then loses its warning too.
        for (const auto& [gameId, time] : entries(planned))
            push()->cancelLocalNotification(notificationIdOf(gameId));
        for (const auto& game : gameData) {
            if (game->app() != Kiv::app() || game->state() != KivMultiplayerGame::MY_TURN
                || hasExpired(*game, todayTimestamp))
                continue;
            // Were PVP_EXPIRATION_TIME three days, a base of 1000000 would give 1000000 + 259200 -
            // 86400 = 1172800.
            const double time = expiryBaseTime(*game) + GameConstants::PVP_EXPIRATION_TIME - DAY;
            schedule(notificationIdOf(game->id()), expiryWarningFor(*game), time);
            // Entries are added or overwritten, not removed, so that the next call can cancel this
            // warning.
            planned[game->id()] = toWholeSeconds(time);
        }
    }
    storage().storeObject(EXPIRY_FILE, planned);
}

void LocalNotificationController::setupNextTurnBotNotification(double nextGameTimestamp)
{
    // The time goes through toWholeSeconds as well, so a negative one becomes 0.
    schedule(BOT_TURN_ID, TranslationManager::getText("LOCAL_RETENTION_BOT_TEXT"), nextGameTimestamp);
}

void LocalNotificationController::setupWeeklyResetNotification(double nextResetTimestamp)
{
    schedule(WEEKLY_RESET_ID, TranslationManager::getText("LOCAL_WEEKLY_RESET_TEXT"), nextResetTimestamp);
}

}

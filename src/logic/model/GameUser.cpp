/*
 * Lays the player's unsaved edits over the library's record. A setter changes `_record` and notes
 * the member under a new revision; `sync` rebuilds `_record` from the library's data whenever that
 * is updated, and puts the noted members back on top. `markSaved` ends an edit's life by moving
 * its value into the library's data. The wallet takes no part in this: it is read from `_me` at
 * each call.
 */
#include "logic/model/GameUser.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/Game.h"

namespace ombrix {

namespace {

constexpr auto LAST_DAY_KEY = "track";

constexpr int HIGHEST_INTERSTITIAL_COUNT = 100'000;
/// Past the schedule's opening entries, which are meant for new players.
constexpr int RESTARTED_INTERSTITIAL_COUNT = 100;

}

GameUser::GameUser(Ref<KivMe> me)
    : _me(std::move(me))
{
}

void GameUser::init()
{
    Kiv::accountService().updatedMe().add(this, &GameUser::sync);
    sync();
    _lastDayTracking = textAt(Game::instance().natives().storage->loadObject(USER_LOCAL_SAVE_PATH), LAST_DAY_KEY);
}

void GameUser::sync()
{
    // A copy, so that the edits laid over it below do not reach the library's own data.
    Json data = _me->_data;

    // Before the first fetch an edit may have started from an empty or stale value. The real one wins over it.
    if (!_isFetched)
        std::erase_if(_edits, [&](const auto& edit) { return member(data, edit.first) != member(_base, edit.first); });
    // Replaced only after the comparison above, which needs the data of the previous sync. If an
    // edit was made while a member was absent and the fetch brings 3 for it, the two differ, and
    // the edit is dropped in favour of the 3.
    _base = data;

    // The edited values live only in `_record`, so they must be taken out before it is replaced at
    // the end.
    const Json edited = toObject();
    for (const auto& key : _edits | std::views::keys)
        ensureMember(data, key) = member(edited, key);
    _record = GameRecord::fromObject(data);
}

void GameUser::markFetched()
{
    // Must run before the flag is set: with the flag up, `sync` would keep the edits that the
    // fetched data overrules.
    sync();
    _isFetched = true;
}

void GameUser::markSaved(Revision revision)
{
    // The library merges the answer, which would leave last week's entries among this week's.
    const Json edited = toObject();
    // Only the latest edit of a member is kept, so one at or below `revision` has not changed
    // since. With `revision` 7, a member edited at 7 is settled, and one edited again at 8 stays
    // pending.
    for (const auto& [key, editedAt] : _edits) {
        if (editedAt <= revision)
            ensureMember(_me->_data, key) = member(edited, key);
    }
    std::erase_if(_edits, [&](const auto& edit) { return edit.second <= revision; });
    // Answers may come out of order: 9 followed by 7 leaves 9.
    _lastSaved = std::max(_lastSaved, revision);
}

void GameUser::noteChange(const std::string& key)
{
    // The edit shields the member from `sync`; the line after it also makes `hasChanges` true.
    noteEdit(key);
    _lastChange = _revision;
}

int GameUser::coins() const
{
    const Json& balance = member(_me->purchasedItems(), "coins");
    // Only a missing balance gives the starting coins; a player who has spent everything stays at
    // 0.
    return balance.is_null() ? INITIAL_COINS_VALUE : toInt32(balance);
}

std::vector<std::string> GameUser::purchasedCategories() const
{
    return toTexts(member(_me->purchasedItems(), "categories"));
}

std::vector<std::string> GameUser::claimedBonus() const
{
    return toTexts(member(_me->purchasedItems(), "claimedBonus"));
}

void GameUser::updatePurchase(const Json& data)
{
    _me->applyMember(data, "purchasedItems", &KivMe::_purchasedItems);
    Kiv::store().updateModel(_me, true);
}

void GameUser::addXPForDestination(int amount, const std::string& destinationId)
{
    _record.currentXPPerDestination[destinationId] += amount;
    noteChange(GameRecord::DESTINATION_XP);
}

void GameUser::addXPForCategory(int amount, const std::string& categoryId)
{
    _record.currentXPPerCategory[categoryId] += amount;
    noteChange(GameRecord::CATEGORY_XP);
}

void GameUser::setTutorialVersion(int version)
{
    if (std::exchange(_record.tutorialVersion, version) != version)
        noteChange(GameRecord::TUTORIAL_VERSION);
}

bool GameUser::isLikingImage(const std::string& key) const
{
    return includes(_record.likedImages, key);
}

void GameUser::addToLikedImages(const std::string& key)
{
    if (appendUnique(_record.likedImages, key))
        noteChange(GameRecord::LIKED_IMAGES);
}

void GameUser::removeFromLikedImages(const std::string& key)
{
    if (std::erase(_record.likedImages, key) > 0)
        noteChange(GameRecord::LIKED_IMAGES);
}

void GameUser::setTrackingWeekId(const std::string& weekId)
{
    if (_record.trackingWeekId == weekId)
        return;
    // A new player's first week is named only on the first way home, after the tutorial's match, which belongs to it.
    const bool endsAWeek = !_record.trackingWeekId.empty();
    _record.trackingWeekId = weekId;
    noteChange(GameRecord::TRACKING_WEEK_ID);
    if (!endsAWeek)
        return;
    // Both are emptied after the new id is set, and `toObject` then writes each of them as null.
    _record.weeklyTracking.reset();
    _record.weeklyScore = {};
    noteChange(GameRecord::WEEKLY_TRACKING);
    noteChange(GameRecord::WEEKLY_SCORE);
}

WeeklyTracking& GameUser::editTracking()
{
    // Noted even if the caller goes on to make a change that is not worth a save, as `sync` would
    // otherwise undo it.
    noteEdit(GameRecord::WEEKLY_TRACKING);
    return _record.weeklyTracking ? *_record.weeklyTracking : _record.weeklyTracking.emplace();
}

void GameUser::trackPlay(const std::string& destinationId, const std::string& categoryId, int imageGuessed)
{
    auto& week = editTracking();
    ++week.destinations[destinationId];
    ++week.categories[categoryId];
    week.guessCount += imageGuessed;
    noteChange(GameRecord::WEEKLY_TRACKING);
}

void GameUser::trackEarnedCoins(int coins)
{
    editTracking().coins += coins;
    // After a correction of -5 the total is lower and shielded from `sync`, but `hasChanges` stays
    // as it was.
    if (coins > 0)
        noteChange(GameRecord::WEEKLY_TRACKING);
}

void GameUser::setHighScore(int score, const std::string& destinationId, const std::string& categoryId)
{
    const auto offer = [&](BestScore& best, const char* key) {
        // A tie keeps the older best. With bests of 90 and 60, a score of 80 replaces the weekly
        // one alone.
        if (score <= best.score)
            return;
        best = { score, destinationId, categoryId };
        noteChange(key);
    };
    offer(_record.highScore, GameRecord::HIGH_SCORE);
    offer(_record.weeklyScore, GameRecord::WEEKLY_SCORE);
}

void GameUser::setHasSeenBot()
{
    if (!std::exchange(_record.hasSeenBot, true))
        noteChange(GameRecord::HAS_SEEN_BOT);
}

void GameUser::changeChatSetting(bool isAllowed)
{
    if (isAllowed == getChatSetting())
        return;
    _record.chatFiltered = !isAllowed;
    noteChange(GameRecord::CHAT_FILTERED);
}

void GameUser::incrementTurn()
{
    int& count = _record.interstitialCount;
    // 99,999 goes to 100,000, and the turn after that goes back to 100.
    count = count < HIGHEST_INTERSTITIAL_COUNT ? count + 1 : RESTARTED_INTERSTITIAL_COUNT;
    noteChange(GameRecord::INTERSTITIAL_COUNT);
}

void GameUser::setLastDailyTracking(std::string day)
{
    _lastDayTracking = std::move(day);
    Game::instance().natives().storage->storeObject(USER_LOCAL_SAVE_PATH, { { LAST_DAY_KEY, _lastDayTracking } });
}

}

/*
 * Stands between the game and the player's record: questions are read from the GameUser, changes
 * are written to it, and commitProgress() sends them to the server. registerUser() creates the
 * record and clean() drops it, so every method copes with its absence. Some changes save at once,
 * while others wait in the record for the next operation that saves. The coin balance has two
 * sources, the wallet or a separate display figure, and a flag chooses between them.
 */
#include "logic/proxy/UserProxy.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/model/GameUser.h"
#include "logic/model/IPurchasable.h"
#include "platform/Clock.h"

#include <fmt/core.h>

namespace ombrix {

namespace {

/// Day, month from 0, and year: "31_11_2026".
std::string localDayKey()
{
    using namespace std::chrono;
    const auto& clock = Clock::instance();
    const sys_time<duration<double, std::milli>> now(duration<double, std::milli>(clock.now()));
    // The offset is in minutes and is subtracted, so zones ahead of UTC need a negative one: with
    // -120, 23:30 UTC becomes 01:30 on the next day.
    const year_month_day date(floor<days>(now - minutes(clock.timezoneOffset(clock.now()))));
    // Day and month are not padded, which is enough because the key is only compared for equality.
    // December is month 12 in the calendar type and is written as 11.
    return fmt::format("{}_{}_{}", unsigned(date.day()), unsigned(date.month()) - 1, int(date.year()));
}

}

Future<Ref<KivMe>> UserProxy::registerUser()
{
    return Kiv::accountService().getMe(true).mapResult(this, [this](const Either<Ref<KivMe>>& fetched) {
        const bool hasLoggedOut = fetched.isLeft() && fetched.getLeft().requestFailure() == RequestFailure::Purged;
        // A purged account must not come back from the device, so it gets no record. Any other
        // failure falls back on what Kiv::me() holds.
        const auto me = hasLoggedOut ? nullptr : Kiv::me();
        _gameUser = me ? make<GameUser>(me) : nullptr;
        if (_gameUser && fetched.isRight())
            _gameUser->markFetched();
        // After the record's own listener, so that the counters read the wallet that it has just taken.
        auto& updatedMe = Kiv::accountService().updatedMe();
        // Registering again builds a new GameUser. Removing this listener first puts it behind
        // that record's own and keeps it from being added twice.
        updatedMe.remove(this);
        updatedMe.add(this, [this] { coinsChanged.dispatch(); });
        // Success may carry null, after a purge for example, so callers test the value or
        // isUserRegistered().
        return Either<Ref<KivMe>>::Right(me);
    });
}

Future<Ref<KivMe>> UserProxy::refresh()
{
    // Holds the record that was current at the request, so that one replaced meanwhile is not
    // marked by an answer it did not ask for.
    return Kiv::accountService().getMe(true).onSuccess([user = _gameUser] {
        if (user)
            user->markFetched();
    });
}

void UserProxy::clean()
{
    _gameUser = nullptr;
    // Ends a separate display left over from a game, and tells listeners, who now read 0.
    syncUserCoins();
}

// Safe to call without a record or without changes, which is why the setters call it
// unconditionally.
void UserProxy::commitProgress()
{
    const auto user = _gameUser;
    if (!user || !user->hasChanges())
        return;
    if (!user->isFetched()) {
        // Saving has to wait for a successful fetch. refresh() attaches its marking listener
        // before this one, so the second pass finds the record fetched and goes on to send it. If
        // the fetch fails, the changes stay in the record.
        refresh().onSuccess(this, &UserProxy::commitProgress);
        return;
    }
    // The revision is read when the request leaves. If 4 is sent and a change makes it 5 before
    // the answer, 4 is what gets reported as saved, so the later change is not taken for a sent
    // one.
    Kiv::userService().updateUser(user->me(), user->toObject()).onSuccess([user, revision = user->revision()] {
        user->markSaved(revision);
    });
}

bool UserProxy::hasSeenTutorialVersion(int version) const
{
    return !_gameUser || _gameUser->hasSeenTutorialVersion(version);
}

void UserProxy::updateTutorialVersion(int version)
{
    if (_gameUser)
        _gameUser->setTutorialVersion(version);
    commitProgress();
}

void UserProxy::updateXpForDestination(int amount, const std::string& destinationId, bool commit)
{
    // With an amount of 0 even `commit` is ignored, so waiting changes are not sent by this call.
    if (!_gameUser || amount == 0)
        return;
    _gameUser->addXPForDestination(amount, destinationId);
    if (commit)
        commitProgress();
}

void UserProxy::updateXpForCategory(int amount, const std::string& categoryId, bool commit)
{
    if (!_gameUser || amount == 0)
        return;
    _gameUser->addXPForCategory(amount, categoryId);
    if (commit)
        commitProgress();
}

Tally UserProxy::getXpForDestinations() const
{
    return _gameUser ? _gameUser->getXpForDestinations() : Tally();
}

Tally UserProxy::getXpForCategories() const
{
    return _gameUser ? _gameUser->getXpForCategories() : Tally();
}

int UserProxy::getXpForCategory(const std::string& categoryId) const
{
    return _gameUser ? _gameUser->getXpForCategory(categoryId) : 0;
}

int UserProxy::getUserCoins() const
{
    if (!_gameUser)
        return 0;
    return _isUserCoinsSyncWithServer ? _gameUser->coins() : _coinsToDisplayWhilePlayingWithPvp;
}

// Freezes the balance shown during a game. With 100 in the wallet, a win of 30 shows 130 whatever
// the wallet does meanwhile, and syncUserCoins() returns to the wallet's own figure. Calling this
// again before that starts over from the wallet and drops the wins shown.
void UserProxy::unsyncUserCoins()
{
    if (!_gameUser)
        return;
    _coinsToDisplayWhilePlayingWithPvp = _gameUser->coins();
    _isUserCoinsSyncWithServer = false;
}

void UserProxy::syncUserCoins()
{
    // Set before the signal, because listeners read getUserCoins() and must get the wallet.
    _isUserCoinsSyncWithServer = true;
    coinsChanged.dispatch();
}

void UserProxy::addCoinsWon(int amount)
{
    // Neither step touches the wallet or saves. While the display follows the wallet the second
    // has no visible effect, and the next unsyncUserCoins() overwrites it.
    trackEarnedCoins(amount);
    showCoinsWon(amount);
}

bool UserProxy::hasPurchasedItem(const IPurchasable& item) const
{
    return item.type() == IPurchasable::CATEGORY_TYPE && hasPurchasedItemId(item.id());
}

bool UserProxy::hasPurchasedItemId(const std::string& categoryId) const
{
    return _gameUser && includes(_gameUser->purchasedCategories(), categoryId);
}

bool UserProxy::hasClaimedBonus(const std::string& type) const
{
    return _gameUser && includes(_gameUser->claimedBonus(), type);
}

int UserProxy::getPurchasedItemsCount() const
{
    return _gameUser ? static_cast<int>(_gameUser->purchasedCategories().size()) : 0;
}

void UserProxy::updatePurchase(const Json& data)
{
    if (!_gameUser)
        return;
    // The record takes the wallet before either signal goes out, so listeners of both read the new
    // balance and purchases.
    _gameUser->updatePurchase(data);
    syncUserCoins();
    purchaseUpdateSignal.dispatch();
}

std::string UserProxy::getTrackingWeekId() const
{
    return _gameUser ? _gameUser->getTrackingWeekId() : "";
}

void UserProxy::setTrackingWeekId(const std::string& weekId)
{
    if (_gameUser)
        _gameUser->setTrackingWeekId(weekId);
    commitProgress();
}

void UserProxy::trackPlay(const std::string& destinationId, const std::string& categoryId, int imageGuessed)
{
    // Not sent from here: the play waits in the record for the next save.
    if (_gameUser)
        _gameUser->trackPlay(destinationId, categoryId, imageGuessed);
}

void UserProxy::trackEarnedCoins(int coins)
{
    if (_gameUser)
        _gameUser->trackEarnedCoins(coins);
}

Tally UserProxy::getTrackedDestinations() const
{
    return _gameUser ? _gameUser->getTrackedDestinations() : Tally();
}

Tally UserProxy::getTrackedCategories() const
{
    return _gameUser ? _gameUser->getTrackedCategories() : Tally();
}

int UserProxy::getTrackedImageGuessed() const
{
    return _gameUser ? _gameUser->getTrackedImageGuessed() : 0;
}

int UserProxy::getTrackedEarnedCoins() const
{
    return _gameUser ? _gameUser->getTrackedEarnedCoins() : 0;
}

void UserProxy::likeImage(const std::string& key)
{
    // Likes change just the record, so several can go out together with one commitLikedImages().
    if (_gameUser)
        _gameUser->addToLikedImages(key);
}

void UserProxy::unlikeImage(const std::string& key)
{
    if (_gameUser)
        _gameUser->removeFromLikedImages(key);
}

bool UserProxy::isLikingImage(const std::string& key) const
{
    return _gameUser && _gameUser->isLikingImage(key);
}

std::vector<std::string> UserProxy::getLikedImages() const
{
    return _gameUser ? _gameUser->getLikedImages() : std::vector<std::string>();
}

bool UserProxy::canDailyTrack()
{
    const auto today = localDayKey();
    if (!_gameUser || _gameUser->lastDailyTracking() == today)
        return false;
    // Asking uses up the day, so ask just before tracking. Without a record the answer is false
    // and no day is used.
    _gameUser->setLastDailyTracking(today);
    return true;
}

bool UserProxy::getHasSeenBot() const
{
    return _gameUser && _gameUser->getHasSeenBot();
}

void UserProxy::setHasSeenBot()
{
    if (_gameUser)
        _gameUser->setHasSeenBot();
    commitProgress();
}

bool UserProxy::getChatSetting() const
{
    return !_gameUser || _gameUser->getChatSetting();
}

void UserProxy::changeChatSetting(bool isAllowed)
{
    if (_gameUser)
        _gameUser->changeChatSetting(isAllowed);
    commitProgress();
}

int UserProxy::getHighScore() const
{
    return _gameUser ? _gameUser->getHighScore() : 0;
}

int UserProxy::getWeeklyHighScore() const
{
    return _gameUser ? _gameUser->getWeeklyHighScore() : 0;
}

void UserProxy::setHighScore(int score, const std::string& destinationId, const std::string& categoryId)
{
    // The score is not sent from here either, and goes out with the next save.
    if (_gameUser)
        _gameUser->setHighScore(score, destinationId, categoryId);
}

int UserProxy::getInterstitialTurn() const
{
    return _gameUser ? _gameUser->getIntersitialTurn() : 0;
}

void UserProxy::incrementInterstitialTurn()
{
    if (_gameUser)
        _gameUser->incrementTurn();
    commitProgress();
}

}

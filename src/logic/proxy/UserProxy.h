#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/model/Tally.h"

namespace ombrix {

class GameUser;
class IPurchasable;
class KivMe;

/// Holds the player's GameUser and saves it. While there is none, changes are ignored and questions get 0, false or
/// nothing, unless it says otherwise. An operation that saves also sends the changes that wait.
class UserProxy : public Singleton<UserProxy> {
public:
    /// A purchase or a reward has replaced the wallet.
    Signal<> purchaseUpdateSignal;
    /// The balance to show may have moved: the record has been read anew, or the display follows the wallet again.
    Signal<> coinsChanged;

    /// Builds the record. It always succeeds: when the fetch fails, the record comes from the device, and is not saved
    /// before a later fetch has succeeded.
    Future<Ref<KivMe>> registerUser();
    bool isUserRegistered() const { return _gameUser != nullptr; }
    Future<Ref<KivMe>> refresh();
    void clean();

    /// True without a record.
    bool hasSeenTutorialVersion(int version) const;
    /// Saves.
    void updateTutorialVersion(int version);

    /// These two save with `commit`, unless the amount is 0.
    void updateXpForDestination(int amount, const std::string& destinationId, bool commit = false);
    void updateXpForCategory(int amount, const std::string& categoryId, bool commit = false);
    Tally getXpForDestinations() const;
    Tally getXpForCategories() const;
    int getXpForCategory(const std::string& categoryId) const;

    /// The balance to show. Between unsyncUserCoins() and syncUserCoins() only the coins won move it.
    int getUserCoins() const;
    void unsyncUserCoins();
    void syncUserCoins();
    /// Also counts in this week's tracking.
    void addCoinsWon(int amount);
    /// For coins that have been tracked already.
    void showCoinsWon(int amount) { _coinsToDisplayWhilePlayingWithPvp += amount; }

    /// Only categories are ever owned.
    bool hasPurchasedItem(const IPurchasable& item) const;
    bool hasPurchasedItemId(const std::string& categoryId) const;
    bool hasClaimedBonus(const std::string& type) const;
    int getPurchasedItemsCount() const;
    /// Takes the wallet of a player record, and shows its balance.
    void updatePurchase(const Json& data);

    /// Empty while no week is tracked.
    std::string getTrackingWeekId() const;
    /// Saves. Another week starts from nothing.
    void setTrackingWeekId(const std::string& weekId);
    void trackPlay(const std::string& destinationId, const std::string& categoryId, int imageGuessed);
    void trackEarnedCoins(int coins);
    Tally getTrackedDestinations() const;
    Tally getTrackedCategories() const;
    int getTrackedImageGuessed() const;
    int getTrackedEarnedCoins() const;

    void likeImage(const std::string& key);
    void unlikeImage(const std::string& key);
    bool isLikingImage(const std::string& key) const;
    std::vector<std::string> getLikedImages() const;
    void commitLikedImages() { commitProgress(); }

    /// True once on each day of the local calendar.
    bool canDailyTrack();

    bool getHasSeenBot() const;
    /// Saves.
    void setHasSeenBot();

    /// Whether strangers may chat with the player; true without a record.
    bool getChatSetting() const;
    /// Saves.
    void changeChatSetting(bool isAllowed);

    int getHighScore() const;
    int getWeeklyHighScore() const;
    /// Offers a quiz's score to both bests.
    void setHighScore(int score, const std::string& destinationId, const std::string& categoryId);

    int getInterstitialTurn() const;
    /// Saves.
    void incrementInterstitialTurn();

private:
    /// A failure leaves the changes for the next save.
    void commitProgress();

    Ref<GameUser> _gameUser;
    bool _isUserCoinsSyncWithServer = true;
    int _coinsToDisplayWhilePlayingWithPvp = 0;
};

}

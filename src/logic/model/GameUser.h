#pragma once

#include "base/Owner.h"
#include "logic/model/GameRecord.h"

namespace ombrix {

class KivMe;

/// The logged-in player's progress and wallet. It follows the library's record of the player, except in the members
/// that were edited here and are not saved yet.
class GameUser : public Owner {
public:
    static constexpr auto USER_LOCAL_SAVE_PATH = "user.txt";
    static constexpr int INITIAL_COINS_VALUE = 100;

    /// Counts the edits, so that a save can say which of them it carried.
    using Revision = int;

    explicit GameUser(Ref<KivMe> me);

    const Ref<KivMe>& me() const { return _me; }

    int coins() const;
    std::vector<std::string> purchasedCategories() const;
    std::vector<std::string> claimedBonus() const;
    /// Takes the "purchasedItems" of a player record as the wallet.
    void updatePurchase(const Json& data);

    const Tally& getXpForDestinations() const { return _record.currentXPPerDestination; }
    const Tally& getXpForCategories() const { return _record.currentXPPerCategory; }
    int getXpForDestination(const std::string& id) const { return countOf(_record.currentXPPerDestination, id); }
    int getXpForCategory(const std::string& id) const { return countOf(_record.currentXPPerCategory, id); }
    void addXPForDestination(int amount, const std::string& destinationId);
    void addXPForCategory(int amount, const std::string& categoryId);

    bool hasSeenTutorialVersion(int version) const { return _record.tutorialVersion >= version; }
    void setTutorialVersion(int version);

    const std::vector<std::string>& getLikedImages() const { return _record.likedImages; }
    bool isLikingImage(const std::string& key) const;
    void addToLikedImages(const std::string& key);
    void removeFromLikedImages(const std::string& key);

    const std::string& getTrackingWeekId() const { return _record.trackingWeekId; }
    /// Another week starts without tracking and without a weekly best.
    void setTrackingWeekId(const std::string& weekId);
    void trackPlay(const std::string& destinationId, const std::string& categoryId, int imageGuessed);
    /// A correction downwards counts, but is no reason to save.
    void trackEarnedCoins(int coins);
    Tally getTrackedDestinations() const { return tracking().destinations; }
    Tally getTrackedCategories() const { return tracking().categories; }
    int getTrackedImageGuessed() const { return tracking().guessCount; }
    int getTrackedEarnedCoins() const { return tracking().coins; }

    int getHighScore() const { return _record.highScore.score; }
    int getWeeklyHighScore() const { return _record.weeklyScore.score; }
    /// Replaces each of the two bests that the score beats.
    void setHighScore(int score, const std::string& destinationId, const std::string& categoryId);

    bool getHasSeenBot() const { return _record.hasSeenBot; }
    void setHasSeenBot();

    /// Whether strangers may chat with the player.
    bool getChatSetting() const { return !_record.chatFiltered; }
    void changeChatSetting(bool isAllowed);

    int getIntersitialTurn() const { return _record.interstitialCount; }
    void incrementTurn();

    /// The day on which the daily analytics last went out. It is kept on the device.
    const std::string& lastDailyTracking() const { return _lastDayTracking; }
    void setLastDailyTracking(std::string day);

    /// Whether the record rests on what the back-end holds. Until then, saving it could overwrite real progress.
    bool isFetched() const { return _isFetched; }
    void markFetched();

    bool hasChanges() const { return _lastChange > _lastSaved; }
    Json toObject() const { return _record.toObject(); }
    Revision revision() const { return _revision; }
    /// Edits made after `revision` stay unsaved.
    void markSaved(Revision revision);

private:
    void init() override;
    void sync();

    WeeklyTracking tracking() const { return _record.weeklyTracking.value_or(WeeklyTracking()); }
    WeeklyTracking& editTracking();
    void noteEdit(const std::string& key) { _edits[key] = ++_revision; }
    void noteChange(const std::string& key);

    Ref<KivMe> _me;
    GameRecord _record;
    std::string _lastDayTracking;
    bool _isFetched = false;

    /// The custom data as it was last read.
    Json _base;
    /// The latest unsaved edit of each member.
    std::map<std::string, Revision> _edits;
    Revision _revision = 0;
    Revision _lastChange = 0;
    Revision _lastSaved = 0;
};

}

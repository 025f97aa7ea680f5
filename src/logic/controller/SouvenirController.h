#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/constant/SouvenirConstants.h"

namespace ombrix {

class KivUser;
class SouvenirProgress;

/// Counts what the player does, awards the souvenirs' tiers and answers the screens that show them. Nothing is saved
/// before the player's progress has been fetched.
class SouvenirController : public Singleton<SouvenirController> {
public:
    static constexpr auto FIELD_NAME = "souvenirProgress";

    /// Dispatched for each tier as it is won.
    static Signal<Souvenir>& UPDATED_SOUVENIR() { return instance()._updatedSouvenir; }

    /// Also has the catalogue loaded, which several souvenirs need.
    Future<Unit> fetchUserProgression();
    void clean();

    /// Counts a finished quiz against the opponent `userId`. Tiers are awarded only with `shouldSave`.
    void updateUserProgression(
        int nbRight, const std::string& userId, const std::string& categoryId, bool shouldSave = false);

    // These three count, award and save.

    void updateUserProgressAfterPreviousQuiz(bool hasWon);
    void updateUserProgressionAfterQuiz(
        int nbRight, const std::string& userId, const std::string& categoryId, bool hasWon);
    void updateUserProgressionAfterPurchase(int coinAmount);

    /// Awards the tiers that are due, and saves if there were any.
    void checkUserProgress();

    /// The keys of the player's tiers; none while no progress is held.
    std::vector<std::string> getSouvenirsObtained() const;

    /// In whole percent, which may exceed 100. For an opponent it is 0 wherever the counters alone do not tell.
    int getCompletion(const Souvenir& souvenir, int tierNumber, bool useOpponentData = false);

    /// With `keep` the way back leads to the player's profile, and otherwise home.
    void showSouvenirs(bool keep);

    Future<Ref<SouvenirProgress>> getOpponentProgression(const Ref<KivUser>& user);
    void showOpponentSouvenirs(Ref<SouvenirProgress> progress);
    std::vector<std::string> getOpponentSouvenirsObtained() const;

    /// The one that last gained a tier; null before the first.
    const Souvenir* getObtainedSouvenir() const { return _obtainedSouvenir ? &*_obtainedSouvenir : nullptr; }

    /// The awards that the player has not looked at, one for each tier.
    bool getIsSouvenirNew(const std::string& id) const;
    int getSouvenirToSeeNumber() const { return static_cast<int>(_souvenirToSee.size()); }
    void cleanSouvenirToSee() { _souvenirToSee.clear(); }

private:
    void init() override;
    void onNewSouvenir(const Souvenir& souvenir);

    /// Null while nobody is logged in.
    Ref<SouvenirProgress> getCachedModel();
    /// Returns whether a tier was won.
    bool computeUserProgression();
    void awardAndSave();
    void saveModel();

    Signal<Souvenir> _updatedSouvenir;
    Ref<SouvenirProgress> _model;
    bool _hasFetchedData = false;
    Ref<SouvenirProgress> _opponentSouvenirProgress;
    std::optional<Souvenir> _obtainedSouvenir;
    std::vector<std::string> _souvenirToSee;
};

}

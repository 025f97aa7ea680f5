#pragma once

#include "base/Future.h"
#include "logic/model/Tally.h"

#include <string>
#include <vector>

namespace ombrix {

class KivProfile;
class KivUser;
class LevelProgressViewModel;
class UserProfileDataModel;

/// Answers the player's own profile and the liked photos, and carries out their actions. The user whose liked photos
/// show is the one that OpponentInfoProxy holds.
///
/// Its signals reach only the screen that made it, and fall silent once that screen has called stop(): an answer that
/// arrives late belongs to a profile that has gone.
class ProfilePresenter : public Owner {
public:
    using Levels = std::vector<Ref<LevelProgressViewModel>>;
    using People = std::vector<Ref<UserProfileDataModel>>;

    /// The catalogue is there, so that the destinations have their names.
    Signal<> destinationLoaded;

    /// Where the photo of a liked key lies; empty for a key without a usable file part.
    static std::string likedImageUrl(const std::string& key);

    /// Announces nothing from now on.
    void stop() { _isStopped = true; }

    std::string getFullName() const;
    std::string getPictureUrl() const;
    /// "Up in the clouds" for the built-in opponent.
    std::string getCityState() const;
    std::string getUserName() const;

    /// Calls `resume` once the share is over, however it went.
    void showSharePopUp(std::function<void()> resume) const;

    /// The liked keys, the oldest first.
    virtual std::vector<std::string> getLikedImages() const;
    bool isShowingCurrentUser() const;
    std::string getOpponentFirstName() const;
    /// Each souvenir once, in the order of its first tier.
    virtual std::vector<std::string> getSouvenirs() const;
    virtual int getHighScore() const;
    virtual int getWeeklyHighScore() const;
    /// The highest level first.
    virtual Levels getLevelProgress() const;

    void goToLikedImages() const;
    virtual void goToSouvenirs() const;
    /// From the liked photos, to the profile that opened them.
    void back() const;
    virtual void goBackToPreviousScreen() const;

    People getBlockedUsers() const;
    /// Fails as the request does.
    Future<Unit> unblockUserWithoutConfirmation(const UserProfileDataModel& model) const;

protected:
    void init() override;
    virtual void start();

    /// Dispatches, unless stopped.
    void announce(Signal<>& signal) const;

    /// The souvenirs of these tiers, each once.
    static std::vector<std::string> distinctSouvenirs(const std::vector<std::string>& tierKeys);
    /// Of a record of XP by destination id.
    static Levels levelsOf(const Tally& xpByDestination);

    Ref<KivProfile> _profile;

private:
    bool _isStopped = false;
};

}

#pragma once

#include "base/Json.h"
#include "ui/profile/ProfilePresenter.h"

namespace ombrix {

class SouvenirProgress;

/// Answers another user's profile from that user's custom data, which it fetches afresh, and blocks or unblocks them.
class OpponentProfilePresenter : public ProfilePresenter {
public:
    /// The user's souvenir progress has arrived.
    Signal<> souvenirLoaded;
    /// The user has arrived again, with their custom data.
    Signal<> opponentDataLoaded;

    std::vector<std::string> getLikedImages() const override;
    std::vector<std::string> getSouvenirs() const override;
    int getHighScore() const override;
    int getWeeklyHighScore() const override;
    Levels getLevelProgress() const override;

    /// Does nothing before the progress has arrived.
    void goToSouvenirs() const override;
    /// By the way in.
    void goBackToPreviousScreen() const override;

    /// False without a contact.
    bool isUserBlockingOpponent() const;
    void goToChat() const;
    /// Each asks first; a cancelled pop-up does nothing.
    void blockUser() const;
    void unblockUser() const;

private:
    void start() override;
    /// The cached record of the user shown; null if there is none.
    Ref<KivUser> shownUser() const;
    const Json& shownData(std::string_view key) const;

    Ref<SouvenirProgress> _souvenirProgress;
};

}

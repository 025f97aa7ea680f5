#pragma once

#include "base/Future.h"
#include "logic/presentation/ResultProfileViewModel.h"
#include "ui/result/ResultQuizViewDataModel.h"

namespace ombrix {

class CategoryPurchase;
class CategoryViewModel;
class UserProfileDataModel;

/// Answers the questions of the result views about the quiz that has just ended, and carries out the player's wishes.
class ResultPresenter : public Owner {
public:
    static constexpr auto HEADER_MATCH_RESULT = "Match Result";
    static constexpr auto HEADER_PREVIOUS_MATCH = "Previous Match";
    /// Holds the social ids of the friends who have already been invited to unlock a category.
    static constexpr auto INVITED_FB_FRIENDS_KEY = "inviteFbFriends.txt";

    ResultPresenter();

    const Ref<ResultQuizViewDataModel>& getQuizViewDataModel() const { return _quiz; }
    const Ref<ResultProfileViewModel>& getUserResultViewModel() const { return _quiz->userViewModel(); }
    const Ref<ResultProfileViewModel>& getOpponentResultViewModel() const { return _quiz->opponentViewModel(); }
    Ref<ResultDataViewModel> getResultDataViewModel(int position) const { return _quiz->getResultData(position); }
    virtual std::string getHeaderType() const { return HEADER_MATCH_RESULT; }

    // What the quiz has brought.

    int getTotalCorrectQuestions() const { return getUserResultViewModel()->rightAnswerCount(); }
    int getXpWon() const { return getUserResultViewModel()->xpWon(); }
    int getInitialXpForCategory() const { return getUserResultViewModel()->initialCategoryXp(); }
    int getInitialXpForDestination() const { return getUserResultViewModel()->initialDestinationXp(); }
    /// With the XP won.
    int getDestinationLevel() const;
    /// Whether the XP won reached a new level of the destination.
    bool hasLeveledUp() const;
    bool getHasOpponentPlayed() const { return _quiz->hasOpponentPlayed(); }
    bool getIsUserWinning() const { return getUserResultViewModel()->isWinning(); }
    /// Whether the player leads now that both have played.
    bool hasUserWon() const { return getHasOpponentPlayed() && getIsUserWinning(); }
    /// The balance, which already holds getCoinsWon().
    int getUserCoins() const;
    int getCoinsWon() const;
    /// The photos that came with the category's latest star.
    int getNumberImageUnlocked() const;

    // Sharing.

    void showShareScorePopUp(const Ref<BitmapData>& image);
    void showShareImagePopUp(
        const std::string& title, const Ref<BitmapData>& photo, const std::string& url, const std::string& imageId);

    // The gift of a new level.

    /// The category that the level puts on offer, or null. Once found it stays the same, even when it is bought.
    Ref<CategoryViewModel> getUnlockedCategory();
    /// Shows its own errors. Fails with nothing during a purchase, and after one that succeeded.
    Future<Unit> purchaseUnlockedCategory(const CategoryViewModel& category);
    /// Badges the category on offer as newly obtained or as newly available. Once.
    void saveRewardedCategory();
    /// Succeeds once the player is on the social network and the friends are known.
    Future<Unit> connectWithFacebook();
    /// The friends who neither play nor have been invited, by name.
    std::vector<Ref<UserProfileDataModel>> getFriendsList() const;
    /// Succeeds when the invitations have gone out and were enough to unlock the category on offer.
    Future<Unit> sendFriendInvite(const std::vector<std::string>& friendIds);
    /// Once.
    void claimCoinsLevelUpReward();
    /// Keeps what a new level brings for a player who leaves before its overlay has closed: the gift of coins is
    /// claimed, or the category on offer badged.
    void keepLevelReward();

    // The ways out.

    virtual void showNextScreen();
    void goToChat();
    int getUnreadMessageNumber() const;
    void back();

    void trackClick(const std::string& type);

protected:
    void init() override;

    Ref<ResultQuizViewDataModel> _quiz;

private:
    /// Tells the analytics what a share is about.
    std::string shareReference() const;
    Future<Unit> unlockWithFriends(const Json& dialogAnswer, std::vector<std::string> friendIds);

    Ref<CategoryViewModel> _unlockedCategory;
    bool _isLevelRewardKept = false;
    Ref<CategoryPurchase> _purchase;
};

}

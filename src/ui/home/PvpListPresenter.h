#pragma once

#include "base/Future.h"

#include <string>
#include <vector>

namespace ombrix {

class PvpViewModel;
class UserProfileDataModel;

/// Supplies the home screen's rows and carries out its actions. A `position` is an index into the rows as last built.
class PvpListPresenter : public Owner {
public:
    using Rows = std::vector<Ref<PvpViewModel>>;
    using Friends = std::vector<Ref<UserProfileDataModel>>;

    /// Calls the screen's function whenever the match list has been rebuilt.
    template<std::derived_from<Owner> Screen>
    PvpListPresenter(Screen* screen, auto drawPvpFunction)
    {
        _drawPvps.add(screen, drawPvpFunction);
    }

    /// Calls it whenever getNotificationNewBadgesCount() may have changed.
    template<std::derived_from<Owner> Screen>
    void setNotifBadgeDrawCallback(Screen* screen, auto callback)
    {
        _drawNotifBadge.add(screen, callback);
    }

    /// Calls it whenever getCoinsAmount() may have changed.
    template<std::derived_from<Owner> Screen>
    void setCoinsDrawCallback(Screen* screen, auto callback)
    {
        _drawCoins.add(screen, callback);
    }

    /// Ends the three calls, and the rebuilding of the match list. The actions that leave the screen do so by
    /// themselves.
    void stopPvpUpdate();
    void resumePvpUpdate();

    /// Builds the rows anew: the player's turns, then the matches to nudge, then the rest, each with the latest first.
    Rows getPvpList();
    Ref<PvpViewModel> getPvpModelFromPosition(int position) const;

    int getCoinsAmount() const;
    Friends getSuggestedFriends() const;
    /// The friends who have joined since the player last looked.
    int getNotificationNewBadgesCount() const;
    bool getIsLoggedInWithFB() const;
    int getNumberSouvenirsToSee() const;

    void onPvpSelected(int position);
    void onChatSelected(int position);
    void onProfileSelected(int position);
    /// The other rows keep their positions.
    void onDeletePvp(int position);
    void onNudgeOpponent(int position);
    /// The player has seen that the match is about to expire.
    void markPvpAsSeen(const PvpViewModel& model);
    void onSuggestedFriendSelected(const UserProfileDataModel& person);

    void createNewGame();
    void goToShop();
    void goToSouvenirs();

    /// Fetches the matches and their opponents again, and the player's record beside them.
    Future<Unit> refreshGames();

    /// Tells the analytics what was tapped.
    void track(const std::string& type);

private:
    void init() override { follow(); }
    void follow();

    Signal<> _drawPvps;
    Signal<> _drawNotifBadge;
    Signal<> _drawCoins;
    Rows _rows;
    bool _isFollowing = false;
};

}

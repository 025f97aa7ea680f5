#pragma once

#include "base/Future.h"
#include "base/Json.h"
#include "base/Scope.h"
#include "base/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix {

class KivFacebookProfile;
class KivMultiplayerGame;
class KivUser;
class MatchUpdate;
class Pvp;

/// Runs the player's matches outside the quiz itself, and leads to an opponent for a new one.
class PvpController : public Singleton<PvpController> {
public:
    using Users = std::vector<Ref<KivUser>>;

    /// A fetched list has been applied while the home list shows.
    static Signal<>& PVP_REFRESHED_SIGNAL() { return instance()._pvpRefreshed; }
    /// The friends who play have been sorted into seen and to be seen.
    static Signal<>& NEWLY_JOINED_FRIENDS_SIGNAL() { return instance()._newlyJoinedFriends; }

    // The match list.

    /// The way home from everywhere.
    void showPvpList();
    void exitPvpList();
    std::vector<Ref<Pvp>> getPvpList() const;
    /// Updates the library's records and the app's badge. While the home list shows, it also rebuilds the list and
    /// deletes expired matches. `waitForFunction` is called at once, and has to succeed too. A failure shows nothing.
    Future<Unit> fetchPvps(
        bool forceSuggestedFriendRefresh = false, const std::function<Future<Unit>()>& waitForFunction = {});
    /// Only a player with few matches gets suggestions.
    Future<Unit> fetchSuggestedFriendIfNeeded(bool forceRefresh = false);
    Users getSuggestedContactList() const;

    // Actions on a listed match. Their failures are not reported.

    void deletePvp(const Ref<Pvp>& match);
    void nudgeOpponent(const Ref<Pvp>& match);
    /// The player has opened the warning that the match is about to expire.
    void markPvpAsSeenAboutToBeDeleted(const Ref<Pvp>& match);

    // Turns.

    /// Opens a match. The bot first plays a turn that it owes.
    void registerPvpAndStartQuiz(const Ref<Pvp>& match);
    /// The player leaves the result: for the next quiz when it is theirs to create, and otherwise for home.
    void showScreenAfterQuizEnd();
    void showScreenAfterPreviousQuizEnd();
    /// The back button of the choice of a destination.
    void backFromDestination();
    void startTutorial();
    /// Stores a new quiz as the player's turn, and makes its match current. A failure ends in its pop-up and then home.
    Future<Ref<Pvp>> startNewPvp(const Ref<KivUser>& user, MatchUpdate quizData);

    // A match against a friend who does not have the game. Each gives null when the answer holds no record.

    Future<Ref<KivMultiplayerGame>> createGameWithInvitableFriend(
        const Ref<KivUser>& invitee, const Json& gameData = {});
    /// Stores the player's first turn with the id of the request that invites the friend.
    Future<Ref<KivMultiplayerGame>> finishGameWithInvitableFriend(
        const Ref<KivUser>& invitee, const std::string& fbRequestId, const Json& gameData = {});

    // The ways to an opponent. Each ends in the choice of a destination, or in an error pop-up.

    /// Also starts the search for players nearby.
    void showTypeSelection();
    /// Whether the edition's limit allows another match. A refusal is tracked.
    bool canCreateNewGame() const;
    bool canCreateNewFacebookGame() const;
    /// The first random opponent is the bot.
    void searchRandomOpponent();
    /// Fails once the error pop-up has been dismissed.
    Future<Unit> searchOpponent(const std::string& opponentNameOrEmail);
    /// These two show what is cached at once, and the screen again when fresh data has arrived.
    void showOpponentSelection();
    void showFacebookSelection();
    /// Keeps a late answer from bringing either screen back.
    void exitOpponentSelection();

    // Contacts and friends.

    Future<Unit> fetchContactList();
    /// By display name.
    Users getContactList() const;
    /// Those who play and those who can be invited, and the contacts with them.
    Future<Unit> fetchFacebookFriends();
    std::vector<Ref<KivFacebookProfile>> getFacebookContactList() const;
    /// May be null.
    Ref<KivUser> getCachedUserByFacebookId(const std::string& facebookId) const;
    /// Completes with the user, who may be null, once their progress is at hand.
    Future<Ref<KivUser>> checkOpponentLevelData(const Ref<KivUser>& user);
    /// Marks the friends as new who have played lately and have no match with the player.
    void computeContactsToBeSeen();

private:
    void refreshPvpList();
    void showFacebookFriends();

    Signal<> _pvpRefreshed;
    Signal<> _newlyJoinedFriends;
};

}

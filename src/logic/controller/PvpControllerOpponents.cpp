/*
 * Finds an opponent for a new match, through a random search, a search by name or address, or the
 * lists of contacts and Facebook friends. Both searches end in challenge, which checks the user
 * and then opens the choice of a destination. The lists show what is cached and show again after a
 * fetch, but only while the contact refresh flag in PvpProxy is on: beginListSelection sets it,
 * and exitOpponentSelection clears it. The rest looks up friends and contacts in the services'
 * caches and sorts out who is newly joined.
 */
#include "logic/controller/PvpController.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/INetworkInfo.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/facebook/FacebookFutures.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/Game.h"
#include "logic/GameNativeServices.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/BotController.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/UserLocalDiscoveryController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/manager/ITracker.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/model/Destination.h"
#include "logic/model/Pvp.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Clock.h"

namespace ombrix {

namespace {

using UserFuture = Future<Ref<KivUser>>;
using Screen = void (IScreenManager::*)();

/// A friend who has used an app of the family within this many seconds counts as newly joined.
constexpr double NEWLY_JOINED_TIME = 14 * 24 * 60 * 60;

void showError(const Error& error)
{
    ErrorHandlerController::instance().displayDefaultError(error);
}

std::ptrdiff_t countMatchesFrom(const std::string& origin)
{
    return std::ranges::count(PvpProxy::instance().getPvpList(), origin, &Pvp::origin);
}

// Not a pure question: each refused call logs an event, so call it when the player asks for a
// match and not to draw a button.
bool isWithinLimit(std::ptrdiff_t matchCount, int limit, const char* refusalEvent)
{
    if (matchCount > limit)
        natives().tracker->logEvent(refusalEvent);
    return matchCount <= limit;
}

/// Goes on to the choice of a destination, unless the user who was found cannot be challenged.
Either<Unit> challenge(const Ref<KivUser>& user, bool hasMatch, const char* opponentType)
{
    // The order matters: the later checks make sense only for a user who exists, and the first one
    // that applies chooses the error.
    if (!user)
        return Either<Unit>::Left(PopUpErrorConstants::OPPONENT_NOT_FOUND);
    if (user == Kiv::me())
        return Either<Unit>::Left(PopUpErrorConstants::CHALLENGE_YOURSELF);
    if (hasMatch)
        return Either<Unit>::Left(PopUpErrorConstants::ALREADY_CHALLENGING);
    // QuizController turns this type into the origin of the new match, and backFromDestination
    // uses it to find the way back, so it is set before the screen changes.
    PvpProxy::instance().setOpponentChosenType(opponentType);
    SelectionController::instance().registerOpponentAndSelectDestination(user);
    return Either<Unit>::Right();
}

/// The server matches players who know the same places.
Future<Json> requestRandomOpponent()
{
    struct Standing {
        std::string destinationId;
        int xp = 0;
    };
    // The two destinations with the most XP. Their ids stay empty while no destination has more
    // than 0 XP.
    Standing best;
    Standing second;
    for (const auto& destination : SelectionDBProxy::instance().getDestinations()) {
        const Standing standing { destination->id(),
            SelectionController::instance().getXpForDestination(destination->id()) };
        // The old best moves down to second place. XP of 40, 90 and 60 in turn give best 40, then
        // best 90 with second 40, then second 60.
        if (standing.xp > best.xp)
            second = std::exchange(best, standing);
        else if (standing.xp > second.xp)
            second = standing;
    }
    const auto me = Kiv::me();
    // The birth date is empty when there is no user or no profile yet.
    return ServerCallManager::instance().searchRandomOpponent(
        best.destinationId, best.xp, second.destinationId, me && me->profile() ? me->profile()->birthDate() : "");
}

void challengeRandomOpponent()
{
    requestRandomOpponent()
        .chain([](const Json& answer) {
            const auto userId = textAt(answer, "matchUserId");
            // An answer without an id completes with a null user, which challenge then reports as
            // an opponent not found.
            return userId.empty() ? UserFuture::completed() : Kiv::userService().getUser(userId);
        })
        .refine([](const Ref<KivUser>& user) {
            const auto contact = user ? user->defaultDuo() : nullptr;
            return challenge(user, contact && !contact->games().empty(), PvpProxy::OPPONENT_TYPE_RANDOM);
        })
        .onError(&showError);
}

void beginListSelection()
{
    // The player is choosing a new opponent, and a match left as current would make
    // backFromDestination lead home instead of back to the list.
    PvpProxy::instance().clearCurrentPvp();
    screens().showLoadingScreen();
    PvpProxy::instance().setEnableKivContactRefresh(true);
}

void showListUnlessLeft(Screen show)
{
    // The player may have left while the fetch was running, and a late answer must not pull them
    // back.
    if (PvpProxy::instance().getEnableKivContactRefresh())
        (screens().*show)();
}

/// A list that has something cached shows at once, and stays when the fetch fails.
void showList(Screen show, bool isCached, const Future<Unit>& fetch)
{
    if (isCached) {
        // No error handler is attached on this path, since the player already has a list to choose
        // from.
        showListUnlessLeft(show);
    } else {
        fetch.onError([](const Error& error) {
            // Nothing can be shown after this failure, so the flag goes off along with the loading
            // that it belonged to.
            PvpProxy::instance().setEnableKivContactRefresh(false);
            showError(error);
        });
    }
    // Runs on both paths, so a cached list is shown a second time with fresh data.
    fetch.onSuccess([show] { showListUnlessLeft(show); });
}

// `ask` selects which of the two Facebook lists is requested. The callback completes `friends`,
// whose answer is then checked and handed on record by record.
Future<Unit> fetchFriends(void (IFacebook::*ask)(IFacebook::AnswerCallback), bool haveInstalled)
{
    const TriggerFuture<Json> friends;
    (Game::facebook().*ask)(answerCallbackFor(friends));
    return friends.refine([haveInstalled](const Json& answer) {
        // An answer without a list under "data" fails too, even when it names no error.
        if (hasMember(answer, "error") || !member(answer, "data").is_array())
            return Either<Unit>::Left(toText(member(answer, "error")));
        // Each record is a copy, because the answer itself is read-only and the mark has to be
        // added.
        for (Json record : elements(member(answer, "data"))) {
            // Written here from the list that was asked for; computeContactsToBeSeen later uses it
            // to tell friends who play from those who can only be invited.
            ensureMember(record, "installed") = haveInstalled;
            Kiv::facebookService().processFacebookProfileData(record);
        }
        return Either<Unit>::Right();
    });
}

}

void PvpController::showTypeSelection()
{
    screens().showTypeSelectionScreen();
    UserLocalDiscoveryController::instance().startDiscovery();
}

bool PvpController::canCreateNewGame() const
{
    // What does not come from Facebook counts here, the bot's matches included. With 7 matches, 3
    // of them from Facebook, 4 are compared with the limit.
    return isWithinLimit(std::ssize(getPvpList()) - countMatchesFrom(Pvp::ORIGIN_FACEBOOK),
        Game::config().MAX_NON_FACEBOOK_PVP, AnalyticsConstants::MAX_CHALLENGE_REACHED);
}

bool PvpController::canCreateNewFacebookGame() const
{
    return isWithinLimit(countMatchesFrom(Pvp::ORIGIN_FACEBOOK), Game::config().MAX_FACEBOOK_PVP,
        AnalyticsConstants::MAX_FACEBOOK_CHALLENGE_REACHED);
}

void PvpController::searchRandomOpponent()
{
    screens().showLoadingScreen();
    // Both conditions are needed: a bot match in the list or the mark that the bot has been seen
    // is enough to go on to real players.
    if (countMatchesFrom(Pvp::ORIGIN_BOT) == 0 && !UserProxy::instance().getHasSeenBot())
        BotController::instance().selectBotForFirstChallenge();
    else
        SelectionDBProxy::instance().checkDestinationLoaded().onSuccess(&challengeRandomOpponent);
}

Future<Unit> PvpController::searchOpponent(const std::string& opponentNameOrEmail)
{
    screens().showLoadingScreen();
    auto& users = Kiv::userService();
    // An "@" anywhere makes it an address, and anything else is searched as a user name.
    const auto search = contains(opponentNameOrEmail, "@") ? users.searchUserByEmail(opponentNameOrEmail)
                                                           : users.searchUserByUserName(opponentNameOrEmail);
    return search
        .refine([](const Ref<KivUser>& user) {
            // A search by user name gets the e-mail type as well, so its match is stored with the
            // same origin.
            return challenge(
                user, !Kiv::multiplayerGameService().getCachedGamesOfUser(user).empty(), PvpProxy::OPPONENT_TYPE_EMAIL);
        })
        .chainResult([](const Either<Unit>& result) { return ErrorHandlerController::instance().checkError(result); });
}

void PvpController::showOpponentSelection()
{
    beginListSelection();
    // Asked before the fetch starts, so it tells what was there beforehand.
    const bool isCached = Kiv::duoService().hasCachedDisplayedContacts();
    showList(&IScreenManager::showUserSelectionScreen, isCached, fetchContactList());
}

void PvpController::showFacebookSelection()
{
    beginListSelection();
    const IFacebook::Names permissions = { "user_friends" };
    // With the permission already granted, the player is not asked again.
    if (Game::facebook().hasPermissions(permissions))
        return showFacebookFriends();

    const TriggerFuture<Unit> answer;
    Game::facebook().askReadPermissions(permissions, loginCallbacksFor(answer));
    // The answer may arrive long after this method has returned, and the list is tried whatever it
    // was.
    answer.onResult(this, &PvpController::showFacebookFriends);
}

void PvpController::showFacebookFriends()
{
    const bool isCached = !getFacebookContactList().empty();
    // Offline with an empty cache there is nothing to wait for, so the error comes at once. With
    // something cached the list still shows, and the failed fetch stays silent.
    if (!isCached && !natives().networkInfo->isConnected())
        return showError(KivSdkErrors::NOT_CONNECTED);
    showList(&IScreenManager::showFacebookUserSelection, isCached, fetchFacebookFriends());
}

void PvpController::exitOpponentSelection()
{
    PvpProxy::instance().setEnableKivContactRefresh(false);
}

Future<Unit> PvpController::fetchContactList()
{
    return Kiv::duoService().getDuos(false, true).ignoreValue();
}

PvpController::Users PvpController::getContactList() const
{
    auto contacts = Kiv::duoService().getCachedDisplayedContactList();
    // A contact without a profile counts as having an empty name and so sorts first.
    sortBy(contacts,
        [](const Ref<KivUser>& user) { return toUtf16(user->profile() ? user->profile()->displayName() : ""); });
    return contacts;
}

Future<Unit> PvpController::fetchFacebookFriends()
{
    // Both requests are under way before the contacts are fetched, so the three run side by side.
    // The joined future fails if one of them does.
    const auto playing = fetchFriends(&IFacebook::getFriends, true);
    const auto invitable = fetchFriends(&IFacebook::getInvitableFriends, false);
    return fetchContactList().join(playing).join(invitable);
}

std::vector<Ref<KivFacebookProfile>> PvpController::getFacebookContactList() const
{
    return Kiv::facebookService().getCachedFacebookProfiles();
}

Ref<KivUser> PvpController::getCachedUserByFacebookId(const std::string& facebookId) const
{
    // An empty id would otherwise match the first user whose profile has no Facebook id.
    if (facebookId.empty())
        return nullptr;
    return firstWhere(Kiv::userService().getCachedUsers(),
        [&](const Ref<KivUser>& user) { return user->profile() && user->profile()->facebookID() == facebookId; });
}

UserFuture PvpController::checkOpponentLevelData(const Ref<KivUser>& user)
{
    // Null, the bot and a friend known only by a Facebook profile are passed through as they are,
    // without asking the user service.
    if (!user || user->id() == Game::config().BOT_ID || as<KivFacebookProfile>(user->profile()))
        return UserFuture::completed(user);
    return Kiv::userService().getUser(user->id(), true);
}

void PvpController::computeContactsToBeSeen()
{
    const auto opponentIds = mapped(getPvpList(), [](const Ref<Pvp>& match) { return match->opponentFacebookId(); });
    std::vector<std::string> seenIds;
    std::vector<std::string> toBeSeenIds;
    for (const auto& profile : getFacebookContactList()) {
        // Only friends who have the game and no match with the player are sorted.
        if (!profile->installed() || includes(opponentIds, profile->facebookID()))
            continue;
        const auto user = getCachedUserByFacebookId(profile->facebookID());
        // The lookup returns only users with a profile, so a user found here has one. A friend
        // without a cached user counts as last active at time 0, and so as seen.
        const double lastUse = user ? user->profile()->lastTimeHasUsedApp() : 0;
        (Clock::instance().nowInSeconds() - lastUse <= NEWLY_JOINED_TIME ? toBeSeenIds : seenIds)
            .push_back(profile->id());
    }
    NotificationNewBadgesProxy::instance().updateJoinedFriends(seenIds, toBeSeenIds);
    // Sent after the proxy has both lists, so that listeners read the new state.
    _newlyJoinedFriends.dispatch();
}

}

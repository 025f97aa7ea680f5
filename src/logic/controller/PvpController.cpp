/*
 * Keeps the home list of matches up to date and moves the player from one turn to the next. A
 * fetch ends in refreshPvpList, which touches the list only while the refresh flag in PvpProxy is
 * on; showPvpList sets that flag and exitPvpList clears it. Opening a match makes it the current
 * one in PvpProxy, and the methods that choose the next screen read it from there. Outside the
 * forced tutorial, startNewPvp stores a new quiz through the multiplayer service and makes a match
 * built from the answer the current one.
 */
#include "logic/controller/PvpController.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "logic/Game.h"
#include "logic/GameNativeServices.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/BotController.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/InterstitialController.h"
#include "logic/controller/LocalNotificationController.h"
#include "logic/controller/MatchRequests.h"
#include "logic/controller/QuizController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/ShareController.h"
#include "logic/controller/TutorialController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/manager/IBackgroundFetchManager.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/manager/IPushNotificationManager.h"
#include "logic/manager/ITracker.h"
#include "logic/model/Destination.h"
#include "logic/model/LevelThresholds.h"
#include "logic/model/MatchData.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Random.h"

#include <array>

namespace ombrix {

namespace {

// Translation keys, not texts. sendNudge fills only the first {destinationName} of a translation.
constexpr std::array NUDGE_TEXTS = { "PUSH_NUDGE_TEXT_A", "PUSH_NUDGE_TEXT_B", "PUSH_NUDGE_TEXT_C" };

// Works on its own copy, so overwriting the XP with levels or stars leaves the player's tally as
// it was.
Tally convertXp(Tally xp, int (*convert)(int))
{
    for (auto& [id, value] : xp)
        value = convert(value);
    return xp;
}

// The two level events go to both receivers, while the origins and the number of owned items go to
// analytics alone.
void sendDailyStatistics()
{
    auto& analytics = *natives().tracker;
    auto& server = Game::instance().tracker();
    const auto& player = UserProxy::instance();
    const auto sendToBoth = [&](const char* event, const Json& values) {
        analytics.logEvent(event, values);
        server.queueEvent(event, values, WeeklyResultController::instance().getCurrentTimestamp());
    };

    // Matches with the origins "Email", "" and "Email" give Email 2 and Unknown 1.
    Tally origins;
    for (const auto& match : PvpProxy::instance().getPvpList())
        ++origins[match->origin().empty() ? "Unknown" : match->origin()];
    analytics.logEvent(AnalyticsConstants::CURRENT_CHALLENGES_STATUS, origins);
    sendToBoth(AnalyticsConstants::CURRENT_LEVEL_DESTINATION,
        convertXp(player.getXpForDestinations(), &LevelThresholds::getLvlFromXp));
    sendToBoth(AnalyticsConstants::CURRENT_LEVEL_CATEGORY,
        convertXp(player.getXpForCategories(), &LevelThresholds::getStarNumberFromXp));
    analytics.logEvent(AnalyticsConstants::NUMBER_CATEGORY_OWNED, { { "count", player.getPurchasedItemsCount() } });
    // Both level events are in the queue by now, so one flush covers them.
    server.flushEventQueue();
}

void expireMatches(const MultiplayerGameService::Games& games)
{
    // Read once, so that the notification and the deletions judge by the same moment.
    const double now = WeeklyResultController::instance().getCurrentTimestamp();
    LocalNotificationController::instance().setupPvpExpiredNotification(games, now);
    for (const auto& game : games) {
        // A record already marked as deleted can still be among the games, and must not be deleted
        // and stored a second time.
        if (game->state() != KivMultiplayerGame::DELETED && hasExpired(*game, now)) {
            PvpProxy::instance().deleteGame(game);
            PvpProxy::instance().storeDeletedGame(game);
        }
    }
}

// Falls back step by step: the current quiz, then the previous one, then the first destination of
// the catalogue. The result is empty only if the name itself is, or if no destination is loaded.
std::string destinationNameFor(const Pvp& match)
{
    const auto& catalogue = SelectionDBProxy::instance();
    const auto quiz = match.currentQuiz() ? match.currentQuiz() : match.previousQuiz();
    if (const auto destination = quiz ? catalogue.getDestination(quiz->destinationId()) : nullptr)
        return destination->localName();
    const auto destinations = catalogue.getDestinations();
    return destinations.empty() ? "" : destinations.front()->localName();
}

void sendNudge(const Pvp& match, const std::string& text)
{
    Kiv::multiplayerGameService().nudgeGame(
        match.game(), replaceFirst(text, "{destinationName}", destinationNameFor(match)), true);

    // The Facebook nudge comes on top of the one above, and only for a logged-in player whose
    // opponent has a Facebook id.
    const auto facebookId = match.opponentFacebookId();
    if (Game::facebook().isFacebookSupported() && Game::facebook().isLogIn() && !facebookId.empty())
        ShareController::instance().sendFacebookNudge(facebookId);
}

}

void PvpController::showPvpList()
{
    // Both the chosen opponent and the current match are dropped, since later steps take either
    // one as a sign that a match is under way. A quiz still loading finds no current match in
    // QuizController::onCatalogueReady and stops.
    SelectionController::instance().clearSelection();
    PvpProxy::instance().clearCurrentPvp();
    // Whichever way a match was left, none is played at home: the coins shown follow the wallet again.
    UserProxy::instance().syncUserCoins();
    fetchPvps();
    // After the screen, since a home list that it replaces switches the refresh off.
    screens().showPvpListScreen();
    PvpProxy::instance().setEnablePvpRefresh(true);
    // The figures come from the list as it stands now, which the fetch started above may not have
    // reached yet.
    if (UserProxy::instance().canDailyTrack())
        sendDailyStatistics();
}

void PvpController::exitPvpList()
{
    // A fetch that ends later still updates the badge, but no longer rebuilds the list or deletes
    // expired matches.
    PvpProxy::instance().setEnablePvpRefresh(false);
}

std::vector<Ref<Pvp>> PvpController::getPvpList() const
{
    return PvpProxy::instance().getPvpList();
}

Future<Unit> PvpController::fetchPvps(
    bool forceSuggestedFriendRefresh, const std::function<Future<Unit>()>& waitForFunction)
{
    const auto& backgroundFetch = natives().backgroundFetch;
    // Data from a background fetch fills the list early, and the regular fetch below still
    // follows. A caller with its own condition gets no such early refresh, because the list would
    // then change before that condition is met.
    if (!waitForFunction && backgroundFetch && backgroundFetch->isUserDataCached())
        backgroundFetch->consumeCachedUserData().onSuccess(this, &PvpController::refreshPvpList);

    const auto list = MatchRequests::fetchList();
    // Whether suggestions are needed is decided now, by the number of matches known before this
    // fetch has answered.
    auto everything = list.join(fetchSuggestedFriendIfNeeded(forceSuggestedFriendRefresh));
    if (waitForFunction)
        everything = everything.join(waitForFunction());
    // The refresh is part of the returned future, so whoever waits for it finds the new list in
    // place.
    return everything.map(this, &PvpController::refreshPvpList);
}

void PvpController::refreshPvpList()
{
    const auto games = Kiv::multiplayerGameService().getCachedGamesOfApp(Kiv::app());
    if (PvpProxy::instance().getEnablePvpRefresh()) {
        // The old list goes first, then the expired matches, and only then is the signal sent, so
        // that listeners don't draw a match that is about to vanish.
        PvpProxy::instance().clearPvpList();
        expireMatches(games);
        _pvpRefreshed.dispatch();
    }
    // Outside the condition above, because the badge has to be right whichever screen shows. It
    // counts the matches that wait for the player: states of MY_TURN, OPPONENT_TURN and MY_TURN
    // give 2.
    if (const auto& push = natives().pushNotification)
        push->setBadgeNumberValue(
            static_cast<int>(std::ranges::count(games, KivMultiplayerGame::MY_TURN, &KivMultiplayerGame::state)));
}

// `forceRefresh` overrides only the check for suggestions already held. A player with too many
// matches gets no fetch even then.
Future<Unit> PvpController::fetchSuggestedFriendIfNeeded(bool forceRefresh)
{
    auto& contacts = Kiv::duoService();
    const bool hasFewMatches = std::ssize(getPvpList()) < GameConstants::MAX_PVP_TO_DISPLAY_SUGGESTED_CONTACTS;
    if (hasFewMatches && (forceRefresh || contacts.suggestedContactsCount() == 0))
        return contacts.fetchSuggestedContacts().ignoreValue();
    return Future<Unit>::completed();
}

PvpController::Users PvpController::getSuggestedContactList() const
{
    return Kiv::duoService().suggestedContacts();
}

void PvpController::deletePvp(const Ref<Pvp>& match)
{
    PvpProxy::instance().deleteGame(match->game());
}

void PvpController::nudgeOpponent(const Ref<Pvp>& match)
{
    const auto text = TranslationManager::getText(NUDGE_TEXTS[Random::instance().below(NUDGE_TEXTS.size())]);
    // The text needs a destination's name, so the nudge waits for the catalogue. The callback
    // holds its own reference to the match, which may have left the list by then.
    SelectionDBProxy::instance().checkDestinationLoaded().onSuccess([match, text] { sendNudge(*match, text); });
}

// Sends the match back with its state unchanged, so the turn stays where it is. The mark pairs the
// player's id with the creation time of the last quiz, which ties it to that quiz.
void PvpController::markPvpAsSeenAboutToBeDeleted(const Ref<Pvp>& match)
{
    auto gameData = match->carriedOver();
    gameData.setSeenMark(Kiv::me()->id(), match->lastQuizCreationTimestamp());
    Kiv::multiplayerGameService().createOrUpdateGame(match->game()->connection(), match->state(), gameData.json());
}

void PvpController::registerPvpAndStartQuiz(const Ref<Pvp>& match)
{
    // Undone by syncUserCoins in showPvpList, so each way out of a match has to lead there.
    UserProxy::instance().unsyncUserCoins();
    // Has to come before the quiz starts, because QuizController reads the current match from
    // PvpProxy once its data has loaded.
    PvpProxy::instance().setCurrentPvp(match);
    const auto ready = match->origin() == Pvp::ORIGIN_BOT ? BotController::instance().replyToUser(match)
                                                          : Future<Ref<Pvp>>::completed(match);
    ready.onSuccess([](const Ref<Pvp>& toPlay) { QuizController::instance().startQuizFromPvp(toPlay); });
}

void PvpController::showScreenAfterQuizEnd()
{
    auto& selection = SelectionController::instance();
    const auto match = PvpProxy::instance().getCurrentPvp();
    // An opponent who is still selected means that the player has just created the quiz for them,
    // so the turn has passed on. Without one, the state decides: MY_TURN leads to the choice of a
    // destination for the next quiz.
    if (selection.getOpponent() || !match || match->state() == KivMultiplayerGame::OPPONENT_TURN
        || match->state() == KivMultiplayerGame::OPPONENT_TURN_NUDGE)
        InterstitialController::instance().showInterstitial();
    else
        selection.registerOpponentAndSelectDestination(match->opponent());
}

void PvpController::showScreenAfterPreviousQuizEnd()
{
    const auto match = PvpProxy::instance().getCurrentPvp();
    if (!match)
        return showPvpList();
    // Otherwise startQuizFromPvp would find the previous quiz again and replay the same result
    // instead of going on to the current one.
    match->disposePreviousQuiz();
    QuizController::instance().startQuizFromPvp(match);
}

// Returns to the screen on which the opponent was chosen. A running match and a suggested contact
// were both picked on the home list; a type not named here goes to the contact list.
void PvpController::backFromDestination()
{
    const std::string type = PvpProxy::instance().getOpponentChosenType();
    if (PvpProxy::instance().getCurrentPvp() || type == PvpProxy::OPPONENT_TYPE_SUGGESTED)
        showPvpList();
    else if (type == PvpProxy::OPPONENT_TYPE_FACEBOOK)
        showFacebookSelection();
    else if (type == PvpProxy::OPPONENT_TYPE_EMAIL || type == PvpProxy::OPPONENT_TYPE_RANDOM
        || type == PvpProxy::OPPONENT_TYPE_IOSCONNECT)
        showTypeSelection();
    else
        showOpponentSelection();
}

void PvpController::startTutorial()
{
    BotController::instance().selectBotForFirstChallenge();
}

Future<Ref<Pvp>> PvpController::startNewPvp(const Ref<KivUser>& user, MatchUpdate quizData)
{
    // Null for a friend who can only be invited, which selects the other way of storing below.
    const auto contact = user->defaultDuo();
    // The tutorial's match exists only in memory: it is neither stored nor added to the list.
    if (TutorialController::instance().isInForcedTutorial()) {
        const auto match = make<Pvp>();
        match->initFromQuizData(quizData.read(), contact);
        PvpProxy::instance().setCurrentPvp(match);
        return Future<Ref<Pvp>>::completed(match);
    }

    // The time has to be set before json() is taken below, or the stored quiz would lack it.
    quizData.setCreatedAt(WeeklyResultController::instance().getCurrentTimestamp());
    QuizController::instance().checkQuizGameData(quizData.read());
    const auto stored = contact
        ? Kiv::multiplayerGameService().createOrUpdateGame(contact, KivMultiplayerGame::MY_TURN, quizData.json())
        : createGameWithInvitableFriend(user, quizData.json());
    return stored.constrainedTo<KivMultiplayerGame>()
        .map([](const Ref<KivMultiplayerGame>& game) {
            const auto match = make<Pvp>(game);
            PvpProxy::instance().setCurrentPvp(match);
            // Shows the match in the list without waiting for the next fetch.
            PvpProxy::instance().addPvp(match);
            return match;
        })
        .onError(&ErrorHandlerController::instance(), &ErrorHandlerController::handleErrorThenShowPvpList);
}

Future<Ref<KivMultiplayerGame>> PvpController::createGameWithInvitableFriend(
    const Ref<KivUser>& invitee, const Json& gameData)
{
    // The request id stays empty here; finishGameWithInvitableFriend passes it along with the
    // first turn.
    return MatchRequests::invite(invitee, "canPlay", {}, gameData);
}

Future<Ref<KivMultiplayerGame>> PvpController::finishGameWithInvitableFriend(
    const Ref<KivUser>& invitee, const std::string& fbRequestId, const Json& gameData)
{
    return MatchRequests::invite(invitee, "wait", fbRequestId, gameData);
}

}

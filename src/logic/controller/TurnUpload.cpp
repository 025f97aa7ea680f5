/*
 * Packs a finished turn into the data of a match and sends it to the server, inviting the opponent
 * first if they don't have the game. The constructor builds the whole payload once, so each later
 * attempt sends the same data. From start() control passes through the invitation or straight to
 * the request, and every outcome settles one shared future, except a transport failure, which
 * leaves it open for another attempt.
 */
#include "logic/controller/TurnUpload.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/BotController.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/LocalNotificationController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/model/InvitationAnswer.h"
#include "logic/model/MatchData.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/model/QuizViewData.h"
#include "logic/presentation/TranslationManager.h"

namespace ombrix {

namespace {

/// A quiz counts once both have answered it, and a tie counts for both.
void writeWinCounters(MatchUpdate& gameData, const Pvp& match, const QuizViewData& result)
{
    // Used as 0 or 1: a 5 to 5 tie adds one to both sides, and while the opponent has yet to play
    // both are 0, so the totals are written back unchanged.
    const int userWin = result.hasOpponentPlayed && result.userScore >= result.opponentScore;
    const int opponentWin = result.hasOpponentPlayed && result.opponentScore >= result.userScore;
    const auto week = WeeklyResultController::instance().getCurrentWeekId();
    gameData.setGlobalWins(
        match.byPlayer(match.userGlobalCounter() + userWin, match.opponentGlobalCounter() + opponentWin));
    gameData.setWeekWins(week,
        match.byPlayer(match.getUserWeekCounter(week) + userWin, match.getOpponentWeekCounter(week) + opponentWin));
}

void planBotReply(MatchUpdate& gameData)
{
    // One timestamp serves both the local notification and the match data, so the reminder and the
    // bot's turn fall together.
    const auto time = BotController::instance().getNextGameTimestamp();
    LocalNotificationController::instance().setupNextTurnBotNotification(time);
    gameData.setBotTimestamp(time);
}

bool needsInvitation(const KivUser& user)
{
    // Only a Facebook profile can call for an invitation; an opponent with another kind of
    // profile, or none, gets the turn directly.
    const auto profile = as<KivFacebookProfile>(user.profile());
    return profile && !profile->installed();
}

/// Whether the server's answer, if there was one, never arrived in readable form.
bool isTransportFailure(const Error& error)
{
    return error == PopUpErrorConstants::SERVER_IO_ERROR || error == KivSdkErrors::NOT_CONNECTED
        || error == KivSdkErrors::REQUEST_TIMEOUT || (error.serverError() && error.code().empty());
}

}

// Needs a logged-in player, whose id is read unchecked. Of the match itself only the opponent is
// kept; everything else goes into the payload here.
TurnUpload::TurnUpload(const Pvp& match, const Quiz& quiz, const QuizAnswerData& answers, const QuizViewData& result)
    : _opponent(match.opponent())
{
    Json played = quiz.toObject();
    // Answers are filed under the player's id, which leaves those of the opponent in the same quiz
    // in place.
    played["answers"][Kiv::me()->id()] = toObjects(answers);

    auto gameData = match.carriedOver();
    if (result.hasOpponentPlayed) {
        // Whoever answers second creates the next quiz.
        _nextState = KivMultiplayerGame::MY_TURN;
        played["scores"] = match.byPlayer(result.userScore, result.opponentScore);
        // The finished quiz moves to the previous slot and the current one is emptied, so the next
        // quiz can be created there.
        gameData.setCurrentQuiz(nullptr);
        gameData.setPreviousQuiz(std::move(played));
    } else {
        _nextState = KivMultiplayerGame::OPPONENT_TURN;
        gameData.setCurrentQuiz(std::move(played));
        gameData.setPreviousQuiz(match.previousQuiz() ? match.previousQuiz()->toObject() : Json());
        // Planned only in this branch, because a bot has to reply only when the turn passes to it.
        if (match.origin() == Pvp::ORIGIN_BOT)
            planBotReply(gameData);
    }
    writeWinCounters(gameData, match, result);
    gameData.setCreatedAt(WeeklyResultController::instance().getCurrentTimestamp());
    // Has to come last, since the update is moved from and can take no further values.
    _gameData = std::move(gameData).json();
}

// The returned future is settled by a later callback, and it can stay open for as long as the
// player takes over the invitation or an error pop-up.
Future<Unit> TurnUpload::start()
{
    if (needsInvitation(*_opponent))
        invite();
    else
        send();
    return _stored;
}

void TurnUpload::invite()
{
    // The callback holds a reference to this object, so the upload lives on until the player has
    // dealt with the invitation. The profile can be used unchecked because needsInvitation has
    // already found one.
    Kiv::natives().facebook()->inviteFriends(TranslationManager::getText("SHARE_INVITE_TEXT"),
        { _opponent->profile()->facebookID() },
        [self = retain(this)](const Json& answer) { self->onInvitationAnswered(answer); });
}

void TurnUpload::onInvitationAnswered(const Json& answer)
{
    const InvitationAnswer invitation(answer);
    if (invitation.isCancellation()) {
        // Confirming the pop-up opens the invitation again, and declining sends the turn without
        // an invitation id having been set. Either way the turn isn't dropped.
        screens()
            .showErrorPopUp(PopUpErrorConstants::MUST_SEND_INVITE_OR_LOSE_PVP)
            .onSuccess(this, &TurnUpload::invite)
            .onError(this, &TurnUpload::send);
        return;
    }
    _invitationId = invitation.requestId();
    send();
}

// Can run more than once, as it is also the retry after a transport failure. It changes no member
// itself, so the opponent, state, invitation id and payload are the same each time.
void TurnUpload::send()
{
    const auto request = needsInvitation(*_opponent)
        ? PvpController::instance().finishGameWithInvitableFriend(_opponent, _invitationId, _gameData)
        : Kiv::multiplayerGameService().createOrUpdateGame(_opponent->defaultDuo(), _nextState, _gameData);
    request.onSuccess(this, [this] { _stored.complete(); }).onError(this, &TurnUpload::onFailure);
}

void TurnUpload::onFailure(const Error& error)
{
    // A player who has logged out meanwhile can neither send the turn again nor go home.
    if (!Kiv::me()) {
        _stored.fail(error);
        return;
    }

    auto& errors = ErrorHandlerController::instance();
    if (isTransportFailure(error)) {
        // _stored is deliberately not failed here: send is handed over as the callback, and a
        // later attempt can still complete the same future.
        errors.handleDefaultError(PopUpErrorConstants::TURN_NOT_SENT, this, &TurnUpload::send);
        return;
    }
    // An answer that the server did give is final. Whoever waits on the future is told before the
    // error handler takes over the screen.
    _stored.fail(error);
    errors.handleErrorThenShowPvpList(error);
}

}

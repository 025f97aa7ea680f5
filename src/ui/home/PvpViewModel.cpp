/*
 * Turns one match into the values its row shows, going from the match to its opponent and its
 * latest quiz. It holds no copy of those values, so a change in the match shows without a new view
 * model. The opponent, and the profile, chat or contact behind it, may each be null, so every step
 * is tested before the next one is taken.
 */
#include "ui/home/PvpViewModel.h"

#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/constant/GameConstants.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/presentation/UIUtils.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "ui/common/ElapsedTime.h"

#include <limits>

namespace ombrix {

namespace {

Ref<KivProfile> opponentProfile(const Pvp& match)
{
    const auto opponent = match.opponent();
    return opponent ? opponent->profile() : nullptr;
}

}

PvpViewModel::PvpViewModel(Ref<Pvp> match, std::string weekId, bool forceDeleteState)
    : _match(std::move(match))
    , _weekId(std::move(weekId))
    , _isForcedDeleteState(forceDeleteState)
{
}

std::string PvpViewModel::state() const
{
    // The order decides: a forced deletion outranks the bot's turn, and the match's own state
    // counts last.
    if (_isForcedDeleteState)
        return KivMultiplayerGame::DELETED;
    // The bot's timestamp may lie ahead: 30 seconds in the future give -30, and the match's own
    // state still holds. An unknown timestamp of 0 counts as long past, so it is the player's
    // turn.
    if (isBot() && secondsSince(botTimestamp()) >= 0)
        return KivMultiplayerGame::MY_TURN;
    return _match->state();
}

bool PvpViewModel::isBot() const
{
    return _match->origin() == Pvp::ORIGIN_BOT;
}

double PvpViewModel::botTimestamp() const
{
    return _match->botTimestamp();
}

double PvpViewModel::lastActionTimestamp() const
{
    return _match->lastActionTimestamp();
}

double PvpViewModel::lastQuizCreationTimestamp() const
{
    return _match->lastQuizCreationTimestamp();
}

double PvpViewModel::secondsToExpiry() const
{
    const double created = lastQuizCreationTimestamp();
    // With a limit of 1000, an age of 1200 would give -200. Infinity keeps a match whose time is
    // unknown from passing for expired in a comparison.
    return created > 0 ? GameConstants::PVP_EXPIRATION_TIME - secondsSince(created)
                       : std::numeric_limits<double>::infinity();
}

bool PvpViewModel::hasSeenAboutToBeDeleted() const
{
    return _match->getHasSeenAboutToBeDeleted(lastActionTimestamp());
}

std::string PvpViewModel::opponentId() const
{
    const auto opponent = _match->opponent();
    return opponent ? opponent->id() : "";
}

std::string PvpViewModel::opponentName() const
{
    const auto profile = opponentProfile(*_match);
    return profile ? UIUtils::cutNameIfNecessary(profile->anonName()) : "";
}

std::string PvpViewModel::opponentPictureUrl() const
{
    const auto profile = opponentProfile(*_match);
    return profile ? UIUtils::convertToHighResPicture(profile->pictureURL()) : "";
}

int PvpViewModel::unreadMessages() const
{
    const auto opponent = _match->opponent();
    const auto chat = opponent ? opponent->chat() : nullptr;
    return chat ? chat->nbUnread() : 0;
}

bool PvpViewModel::isBlockingOpponent() const
{
    const auto opponent = _match->opponent();
    const auto contact = opponent ? opponent->defaultDuo() : nullptr;
    return contact && contact->isBlocking();
}

int PvpViewModel::opponentScore() const
{
    return _match->getOpponentWeekCounter(_weekId);
}

int PvpViewModel::userScore() const
{
    return _match->getUserWeekCounter(_weekId);
}

Ref<Destination> PvpViewModel::destination() const
{
    const auto quiz = latestQuiz();
    return quiz ? SelectionDBProxy::instance().getDestination(quiz->destinationId()) : nullptr;
}

Ref<Category> PvpViewModel::category() const
{
    const auto quiz = latestQuiz();
    return quiz ? SelectionDBProxy::instance().getCategory(quiz->categoryId()) : nullptr;
}

Ref<Quiz> PvpViewModel::latestQuiz() const
{
    // Without a current quiz the previous one stands in. With neither, this is null, and so are
    // destination() and category().
    return _match->currentQuiz() ? _match->currentQuiz() : _match->previousQuiz();
}

}

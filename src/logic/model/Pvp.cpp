/*
 * Keeps a match's quizzes, origin and bot time in step with the game record, and looks up the
 * scores and other times in that record on each call. With a record, init() reads it and
 * subscribes to its updates; without one, initFromQuizData() fills the match from the data it is
 * given. Both paths end in read(), but only readRecord() also takes in the previous quiz and drops
 * a current quiz that has ended.
 */
#include "logic/model/Pvp.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/constant/GameConstants.h"
#include "logic/model/MatchData.h"
#include "logic/model/Quiz.h"

namespace ombrix {

Pvp::Pvp(Ref<KivMultiplayerGame> game)
    : _game(std::move(game))
{
}

void Pvp::init()
{
    if (!_game)
        return;
    readRecord();
    _game->updated().add(this, &Pvp::readRecord);
}

void Pvp::initFromQuizData(MatchData quizData, Ref<KivDuo> contact)
{
    _contact = std::move(contact);
    read(quizData);
}

void Pvp::readRecord()
{
    // readQuiz() ignores an absent quiz, so one that has left the record must be dropped here, or
    // it would still seem in play. An absent previous quiz, by contrast, leaves the old one in
    // place.
    if (!isTruthy(data().currentQuiz()))
        _currentQuiz = nullptr;
    readQuiz(_previousQuiz, data().previousQuiz());
    read(data());
}

void Pvp::read(MatchData gameData)
{
    readQuiz(_currentQuiz, gameData.currentQuiz());
    // The origin and the bot time keep their earlier values when the data lacks them.
    if (auto origin = gameData.origin())
        _origin = std::move(*origin);
    if (const auto time = gameData.botTimestamp())
        _botTimestamp = *time;
}

/// The same quiz stays the same object, so that whoever holds it sees the new answers.
void Pvp::readQuiz(Ref<Quiz>& quiz, const Json& object)
{
    if (!isTruthy(object))
        return;
    // When either side has no questions yet, the object counts as the same quiz and is merged into
    // the existing one.
    if (quiz && !quiz->hasOtherQuestionsThan(object))
        quiz->update(object);
    else
        quiz = make<Quiz>(object, retain(this));
}

MatchData Pvp::data() const
{
    static const Json NONE;
    return MatchData(_game ? _game->_data : NONE);
}

std::string Pvp::state() const
{
    return _game ? _game->state() : KivMultiplayerGame::MY_TURN;
}

Ref<KivUser> Pvp::opponent() const
{
    // The record takes precedence over the contact, which is set only by initFromQuizData().
    // Without either, the opponent is null.
    if (_game)
        return _game->opponent();
    return _contact ? _contact->user() : nullptr;
}

std::string Pvp::opponentFacebookId() const
{
    const auto user = opponent();
    return user && user->profile() ? user->profile()->facebookID() : "";
}

double Pvp::lastActionTimestamp() const
{
    return _game ? textToNumber(_game->lastActionAt()) : 0;
}

double Pvp::lastQuizCreationTimestamp() const
{
    return _game ? expiryBaseTime(*_game) : 0;
}

int Pvp::userGlobalCounter() const
{
    return _game ? static_cast<int>(_game->myGlobalScore()) : 0;
}

int Pvp::opponentGlobalCounter() const
{
    return _game ? static_cast<int>(_game->opponentGlobalScore()) : 0;
}

int Pvp::getUserWeekCounter(const std::string& weekId) const
{
    return weekCounter(weekId, Kiv::me());
}

int Pvp::getOpponentWeekCounter(const std::string& weekId) const
{
    return weekCounter(weekId, opponent());
}

int Pvp::weekCounter(const std::string& weekId, const Ref<KivUser>& player) const
{
    return player ? data().weekWins(weekId, player->id()) : 0;
}

Json Pvp::getWeeklyScores() const
{
    return data().weeklyScores();
}

Json Pvp::byPlayer(int userValue, int opponentValue) const
{
    // Both players must be known by now, as their ids become the keys: byPlayer(2, 1) for "u1"
    // against "u2" gives 2 under "u1" and 1 under "u2".
    Json values = Json::object();
    values[Kiv::me()->id()] = userValue;
    values[opponent()->id()] = opponentValue;
    return values;
}

bool Pvp::getHasSeenAboutToBeDeleted(double time) const
{
    const auto me = Kiv::me();
    if (!me)
        return false;
    const Json& mark = data().seenMark(me->id());
    // A missing mark means not seen. A mark of 100 counts as seen for a time of 150 or 100, but
    // not for 90.
    return !mark.is_null() && toNumber(mark) <= time;
}

MatchUpdate Pvp::carriedOver() const
{
    return data().carriedOver();
}

double expiryBaseTime(const KivMultiplayerGame& game)
{
    const auto createdAt = MatchData(game._data).createdAt();
    // The last action stands in when the data has no creation time; the record gives it as text.
    return createdAt ? *createdAt : textToNumber(game.lastActionAt());
}

bool hasExpired(const KivMultiplayerGame& game, double now)
{
    // The comparison is strict, so a match whose age equals the limit has not expired yet.
    return now - expiryBaseTime(game) > GameConstants::PVP_EXPIRATION_TIME;
}

}

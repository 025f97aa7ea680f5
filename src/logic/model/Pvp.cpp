#include "logic/model/Pvp.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/constant/GameConstants.h"
#include "logic/model/Quiz.h"

namespace ombrix {

namespace {

constexpr auto CREATED_AT = "createdAt";
constexpr auto WEEKLY_SCORES = "weeklyScores";
constexpr auto MARK_AS_SEEN = "markAsSeen";
constexpr const char* CARRIED_OVER[]
    = { "origin", "currentQuiz", "previousQuiz", "botTimestamp", "globalScores", WEEKLY_SCORES, MARK_AS_SEEN };

}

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

void Pvp::initFromQuizData(const Json& quizData, Ref<KivDuo> contact)
{
    _contact = std::move(contact);
    read(quizData);
}

void Pvp::readRecord()
{
    if (!flagAt(data(), "currentQuiz"))
        _currentQuiz = nullptr;
    readQuiz(_previousQuiz, member(data(), "previousQuiz"));
    read(data());
}

void Pvp::read(const Json& gameData)
{
    readQuiz(_currentQuiz, member(gameData, "currentQuiz"));
    if (flagAt(gameData, "origin"))
        _origin = textAt(gameData, "origin");
    if (flagAt(gameData, "botTimestamp"))
        _botTimestamp = numberAt(gameData, "botTimestamp");
}

/// The same quiz stays the same object, so that whoever holds it sees the new answers.
void Pvp::readQuiz(Ref<Quiz>& quiz, const Json& object)
{
    if (!isTruthy(object))
        return;
    if (quiz && !quiz->hasOtherQuestionsThan(object))
        quiz->update(object);
    else
        quiz = make<Quiz>(object, retain(this));
}

const Json& Pvp::data() const
{
    static const Json NONE;
    return _game ? _game->_data : NONE;
}

std::string Pvp::state() const
{
    return _game ? _game->state() : KivMultiplayerGame::MY_TURN;
}

Ref<KivUser> Pvp::opponent() const
{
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
    return player ? intAt(member(data(), WEEKLY_SCORES, weekId), player->id()) : 0;
}

Json Pvp::getWeeklyScores() const
{
    const Json& scores = member(data(), WEEKLY_SCORES);
    return scores.is_object() ? scores : Json::object();
}

Json Pvp::byPlayer(int userValue, int opponentValue) const
{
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
    const Json& mark = member(data(), MARK_AS_SEEN, me->id());
    return !mark.is_null() && toNumber(mark) <= time;
}

Json Pvp::toObject() const
{
    Json object = Json::object();
    for (const auto* name : CARRIED_OVER) {
        if (const Json& value = member(data(), name); !value.is_null())
            object[name] = value;
    }
    return object;
}

double expiryBaseTime(const KivMultiplayerGame& game)
{
    return flagAt(game._data, CREATED_AT) ? numberAt(game._data, CREATED_AT) : textToNumber(game.lastActionAt());
}

bool hasExpired(const KivMultiplayerGame& game, double now)
{
    return now - expiryBaseTime(game) > GameConstants::PVP_EXPIRATION_TIME;
}

}

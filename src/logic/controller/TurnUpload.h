#pragma once

#include "base/Future.h"
#include "logic/model/Answer.h"

namespace ombrix {

class KivUser;
class Pvp;
class Quiz;
class QuizViewData;

/// Brings one finished turn to the server. Against a friend who does not have the game, it goes with an invitation.
///
/// Every failure shows its pop-up. After one in transit the same data is sent again, which the server takes only
/// once; after a refusal the player goes home.
class TurnUpload : public Owner {
public:
    /// The match must have a game record.
    TurnUpload(const Pvp& match, const Quiz& quiz, const QuizAnswerData& answers, const QuizViewData& result);

    /// Succeeds once the server holds the turn.
    Future<Unit> start();

private:
    void invite();
    void onInvitationAnswered(const Json& answer);
    void send();
    void onFailure(const Error& error);

    Ref<KivUser> _opponent;
    std::string _nextState;
    Json _gameData;
    std::string _invitationId;
    TriggerFuture<Unit> _stored;
};

}

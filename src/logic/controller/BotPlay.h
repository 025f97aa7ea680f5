#pragma once

#include "logic/model/Answer.h"
#include "logic/model/Question.h"

#include <optional>

namespace ombrix {

/// How well the bot answers. It keeps the week's match close: a little worse than the player while it leads or is
/// level, and better once the player is two wins ahead.
class BotPlay {
public:
    /// `playerLead` is the player's wins of this week less the bot's. `answers` are the player's to `questions`.
    BotPlay(int playerLead, const Questions& questions, const std::optional<QuizAnswerData>& answers);

    /// On a quiz of the bot's own, which the player will answer second.
    QuizAnswerData playFirstTurn(const Questions& questions) const;
    /// On the quiz that the player has answered.
    QuizAnswerData playSecondTurn(const Questions& questions) const;

    /// In seconds. The more matches wait for the player, the later; and a match with few wins yet gets its reply
    /// within minutes.
    static int drawReplyDelay(int waitingMatches, int winsInMatch);

    /// From `min` up to, but never, `max`.
    static int getRandomInt(int min, int max);

private:
    struct Aim {
        int rightCount;
        /// In milliseconds.
        double time;
    };

    Aim firstTurnAim() const;
    Aim secondTurnAim() const;

    static constexpr int DEFAULT_RIGHT_COUNT = 6;
    static constexpr int DEFAULT_TIME = 3500;

    int _playerLead;
    // The player's last quiz.
    int _rightCount = DEFAULT_RIGHT_COUNT;
    int _meanTime = DEFAULT_TIME;
    int _meanRightTime = DEFAULT_TIME;
};

}

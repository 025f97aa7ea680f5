#pragma once

#include "base/Scope.h"

#include <array>

namespace ombrix {

/// What an answer and a quiz are worth. Times are in milliseconds.
class ScoreController : public Singleton<ScoreController> {
public:
    /// The bonus in percent, by combo level. Higher levels take the last.
    static constexpr std::array STREAK_MULTIPLIERS = { 0, 0, 10, 25, 50, 75, 100 };

    /// Each fast right answer raises the level, and any other ends the streak.
    int computeComboLevel(bool isRight, int time, int comboLevel) const;

    /// Without the bonus. A right answer never scores 0.
    int computeScore(int time, bool isRight) const;
    /// These two take the combo level that the answer has led to.
    int computeBonusPoint(int score, int comboLevel) const;
    int computeScoreWithBonusPoints(int time, bool isRight, int comboLevel) const;

    int computeCoinsReward(int userScore, int opponentScore) const;
};

}

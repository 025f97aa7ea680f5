/*
 * Turns answer times and final scores into points, combo levels and coins, by integer arithmetic
 * and without stored state.
 */
#include "logic/controller/ScoreController.h"

#include <algorithm>

namespace ombrix {

namespace {

constexpr int INSTANT_SCORE = 2000;
constexpr int SCORE_LOST_PER_SECOND = 150;
constexpr int SLOW_TIME = 10'000;
constexpr int SLOW_SCORE = 200;
constexpr int COMBO_TIME = 2000;

constexpr int WINNER_COINS = 3;
constexpr int LOSER_OR_TIE_COINS = 1;

}

int ScoreController::computeComboLevel(bool isRight, int time, int comboLevel) const
{
    // At exactly 2000 ms a right answer already ends the streak.
    return isRight && time < COMBO_TIME ? comboLevel + 1 : 0;
}

int ScoreController::computeScore(int time, bool isRight) const
{
    if (!isRight)
        return 0;
    if (time >= SLOW_TIME)
        return SLOW_SCORE;
    // Scaled by 1000 to keep the milliseconds: 4000 ms gives 1400 and 9999 ms gives 500, whereas
    // 10,000 ms has already returned 200. A negative time counts as 0.
    return (INSTANT_SCORE * 1000 - SCORE_LOST_PER_SECOND * std::max(time, 0)) / 1000;
}

int ScoreController::computeBonusPoint(int score, int comboLevel) const
{
    // A score of 1850 at level 3 earns 25 percent, cut from 462.5 to 462.
    return score * STREAK_MULTIPLIERS[std::clamp<int>(comboLevel, 0, STREAK_MULTIPLIERS.size() - 1)] / 100;
}

int ScoreController::computeScoreWithBonusPoints(int time, bool isRight, int comboLevel) const
{
    const int score = computeScore(time, isRight);
    return score + computeBonusPoint(score, comboLevel);
}

int ScoreController::computeCoinsReward(int userScore, int opponentScore) const
{
    return userScore > opponentScore ? WINNER_COINS : LOSER_OR_TIE_COINS;
}

}

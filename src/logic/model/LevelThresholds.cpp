/*
 * Looks XP up in ascending tables, by counting the thresholds that a value has reached.
 */
#include "logic/model/LevelThresholds.h"

#include <algorithm>
#include <span>

namespace ombrix {

namespace {

constexpr std::array FIRST_LEVEL_OF_TIER = { 1, 3, 6, 9, 11, 16 };
constexpr double LAST_LEVEL_PROGRESS = 0.9;

int countReached(std::span<const int> thresholds, int value)
{
    // A value equal to a threshold has reached it: 40 XP passes 0, 5 and 40, which makes level 3.
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

double progressBetween(int start, int end, int xp)
{
    return static_cast<double>(xp - start) / (end - start);
}

}

int LevelThresholds::getLvlFromXp(int xp)
{
    return std::max(1, countReached(LEVEL_THRESHOLD, xp));
}

double LevelThresholds::getProgressFromXp(int xp, int level)
{
    if (level >= MAX_LEVEL)
        return LAST_LEVEL_PROGRESS;
    // At level 2 with 12 XP: (12 - 5) / (40 - 5) = 0.2.
    return progressBetween(getTotalXpForLevel(level - 1), getTotalXpForLevel(level), xp);
}

int LevelThresholds::getTotalXpForLevel(int level)
{
    return LEVEL_THRESHOLD[std::clamp(level, 0, MAX_LEVEL - 1)];
}

int LevelThresholds::getTierForLevel(int level)
{
    // Level 10 has reached 1, 3, 6 and 9, so its tier is 4.
    return std::max(1, countReached(FIRST_LEVEL_OF_TIER, level));
}

int LevelThresholds::getStarNumberFromXp(int xp)
{
    return countReached(STAR_THRESHOLD, xp);
}

double LevelThresholds::getStarProgressFromXp(int xp)
{
    const int stars = getStarNumberFromXp(xp);
    // Also keeps the lookup below from running past the last threshold.
    if (stars == MAX_STARS)
        return 1;
    return progressBetween(stars == 0 ? 0 : STAR_THRESHOLD[stars - 1], STAR_THRESHOLD[stars], xp);
}

}

#pragma once

#include <array>

namespace ombrix {

/// Turns the XP of a destination into its level, and the XP of a category into its stars.
class LevelThresholds {
public:
    /// The XP at which each level begins, from level 1 on.
    static constexpr std::array LEVEL_THRESHOLD = { 0, 5, 40, 145, 285, 495, 845, 1370, 2070, 2770, 3470, 4170, 4870,
        5570, 6270, 6970, 7670, 8370, 9070, 9770 };
    /// The XP at which each star is earned.
    static constexpr std::array STAR_THRESHOLD = { 13, 52, 104, 169, 249 };

    static constexpr int MAX_LEVEL = LEVEL_THRESHOLD.size();
    static constexpr int MAX_STARS = STAR_THRESHOLD.size();

    static int getLvlFromXp(int xp);
    /// How much of that level is done, from 0 to 1. The last level is never quite done.
    static double getProgressFromXp(int xp, int level);
    /// The XP at which the level ends, so 0 for level 0. For the last level, the XP at which it begins.
    static int getTotalXpForLevel(int level);
    /// The frame of the level badge, from 1 to 6.
    static int getTierForLevel(int level);

    static int getStarNumberFromXp(int xp);
    /// How far the next star is, from 0 to 1; 1 with all the stars.
    static double getStarProgressFromXp(int xp);
};

}

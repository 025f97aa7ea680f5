#pragma once

#include <string>
#include <vector>

namespace ombrix {

/// An achievement, won in up to three tiers.
struct Souvenir {
    /// What is counted.
    enum class Action {
        /// Quizzes in categories with the filter's icon.
        PlayCategory,
        OwnCategory,
        WinGames,
        LoseGames,
        /// By results alone.
        EarnCoins,
        /// XP. With Mastery, stars; with an icon too, the categories of that icon that have every star.
        EarnXP,
        Spend,
        /// Different opponents.
        Play,
        /// Quizzes with exactly the filter's number of right answers.
        Guess,
        /// Every category with the filter's icon.
        Own,
        /// A level, in All destinations or in One.
        Reach,
        /// The game's page on the social network.
        Like,
        FbConnect,
        Tutorial,
    };

    enum class FilterType { None, Mastery, All, One };

    struct Filter {
        FilterType type = FilterType::None;
        std::string icon = {};
        int nbRight = 0;
    };

    /// How SouvenirProgress names a tier that is won: "champion0".
    std::string tierKey(int tierNumber) const { return id + std::to_string(tierNumber); }
    int tierCount() const { return static_cast<int>(tier.size()); }

    /// Also the label of its icon, and the stem of its texts' ids.
    std::string id;
    Action action;
    Filter actionFilter;
    /// The thresholds, ascending.
    std::vector<int> tier;
    /// For each tier, its achievement on the Android game service.
    std::vector<std::string> androidIds = {};
};

namespace SouvenirConstants {

/// In the order shown. The rows live as long as the program.
const std::vector<Souvenir>& getData();

}

}

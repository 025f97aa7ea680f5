#pragma once

#include "logic/model/Tally.h"

namespace ombrix {

class KivUser;

/// A best quiz, and where it was played. Without one the score is 0.
struct BestScore {
    int score = 0;
    std::string destination;
    std::string category;
};

/// What a player did in one week.
struct WeeklyTracking {
    /// Quizzes played.
    Tally destinations;
    Tally categories;
    /// Photos answered right.
    int guessCount = 0;
    int coins = 0;
};

/// Anybody's progress, as the game's back-end keeps it in the custom model "user".
struct GameRecord {
    static constexpr auto DESTINATION_XP = "destination";
    static constexpr auto CATEGORY_XP = "category";
    static constexpr auto CATEGORY_MAX = "categoryMax";
    static constexpr auto ALBUM_ID = "albumId";
    static constexpr auto TUTORIAL_VERSION = "tutoVersion";
    static constexpr auto LIKED_IMAGES = "likedImages";
    static constexpr auto WEEKLY_TRACKING = "weeklyTracking";
    static constexpr auto TRACKING_WEEK_ID = "trackingWeekId";
    static constexpr auto CHAT_FILTERED = "chatFiltered";
    static constexpr auto HIGH_SCORE = "highScore";
    static constexpr auto WEEKLY_SCORE = "weeklyScore";
    static constexpr auto INTERSTITIAL_COUNT = "iCount";
    static constexpr auto HAS_SEEN_BOT = "hasSeenBot";

    /// Empty until the user has been fetched with custom data.
    static GameRecord of(const KivUser& user);
    static GameRecord fromObject(const Json& data);
    Json toObject() const;

    Tally currentXPPerDestination;
    Tally currentXPPerCategory;
    /// The highest version that the player has finished.
    int tutorialVersion = 0;
    /// In the order liked.
    std::vector<std::string> likedImages;
    /// The week of `weeklyTracking` and `weeklyScore`.
    std::string trackingWeekId;
    std::optional<WeeklyTracking> weeklyTracking;
    /// Strangers may not chat with the player.
    bool chatFiltered = false;
    BestScore highScore;
    BestScore weeklyScore;
    int interstitialCount = 0;
    bool hasSeenBot = false;

    /// The game makes no use of these two; it only writes them back.
    Json mapXPPerCategory = Json::object();
    std::string fbAlbumId;
};

}

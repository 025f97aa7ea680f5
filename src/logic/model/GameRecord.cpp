/*
 * Translates between the Json of the custom data and the typed record. `fromObject` reads and
 * `toObject` writes, both by the names that GameRecord declares, and each nested part has a reader
 * and a writer of its own here. A part that holds nothing is written as null.
 */
#include "logic/model/GameRecord.h"

#include "kivsdk/services/user/KivUser.h"

namespace ombrix {

namespace {

BestScore readBestScore(const Json& best)
{
    return { intAt(best, "score"), textAt(best, "destination"), textAt(best, "category") };
}

Json write(const BestScore& best)
{
    // A score of 0 stands for no best at all, so the destination and category are dropped with it.
    if (best.score == 0)
        return nullptr;
    return { { "score", best.score }, { "destination", best.destination }, { "category", best.category } };
}

std::optional<WeeklyTracking> readTracking(const Json& week)
{
    // Null, or anything else that is not an object, means no tracking. That stays distinct from a
    // week whose counts are all 0, which is written as an object.
    if (!week.is_object())
        return std::nullopt;
    return WeeklyTracking {
        .destinations = toTally(member(week, "destinations")),
        .categories = toTally(member(week, "categories")),
        .guessCount = intAt(week, "guessCount"),
        .coins = intAt(week, "coins"),
    };
}

Json write(const std::optional<WeeklyTracking>& week)
{
    if (!week)
        return nullptr;
    return {
        { "destinations", week->destinations },
        { "categories", week->categories },
        { "guessCount", week->guessCount },
        { "coins", week->coins },
    };
}

}

GameRecord GameRecord::of(const KivUser& user)
{
    return fromObject(user._data);
}

GameRecord GameRecord::fromObject(const Json& data)
{
    return {
        .currentXPPerDestination = toTally(member(data, DESTINATION_XP)),
        .currentXPPerCategory = toTally(member(data, CATEGORY_XP)),
        .tutorialVersion = intAt(data, TUTORIAL_VERSION),
        .likedImages = toTexts(member(data, LIKED_IMAGES)),
        .trackingWeekId = textAt(data, TRACKING_WEEK_ID),
        .weeklyTracking = readTracking(member(data, WEEKLY_TRACKING)),
        .chatFiltered = flagAt(data, CHAT_FILTERED),
        .highScore = readBestScore(member(data, HIGH_SCORE)),
        .weeklyScore = readBestScore(member(data, WEEKLY_SCORE)),
        .interstitialCount = intAt(data, INTERSTITIAL_COUNT),
        .hasSeenBot = flagAt(data, HAS_SEEN_BOT),
        .mapXPPerCategory = flagAt(data, CATEGORY_MAX) ? member(data, CATEGORY_MAX) : Json::object(),
        .fbAlbumId = textAt(data, ALBUM_ID),
    };
}

Json GameRecord::toObject() const
{
    // Each member here has its counterpart in `fromObject`. One that is added on a single side
    // would be lost on the next round trip.
    Json data = {
        { DESTINATION_XP, currentXPPerDestination },
        { CATEGORY_XP, currentXPPerCategory },
        { CATEGORY_MAX, mapXPPerCategory },
        { ALBUM_ID, textOrNull(fbAlbumId) },
        { TUTORIAL_VERSION, tutorialVersion },
        { LIKED_IMAGES, likedImages },
        { WEEKLY_TRACKING, write(weeklyTracking) },
        { TRACKING_WEEK_ID, textOrNull(trackingWeekId) },
        { CHAT_FILTERED, chatFiltered },
        { HIGH_SCORE, write(highScore) },
        { WEEKLY_SCORE, write(weeklyScore) },
        { INTERSTITIAL_COUNT, interstitialCount },
    };
    // Written only once it is true; until then the member is absent, which reads as false.
    if (hasSeenBot)
        data[HAS_SEEN_BOT] = true;
    return data;
}

}

/*
 * Builds the fixed list of achievements on the first request and hands out that same list from
 * then on. The rows are written without their Android ids; a second step numbers the tiers through
 * the whole table and fills these in. Row order thus decides both the order shown and the ids.
 */
#include "logic/constant/SouvenirConstants.h"

#include <fmt/core.h>

namespace ombrix {

namespace {

std::vector<Souvenir> table()
{
    using enum Souvenir::Action;
    using enum Souvenir::FilterType;
    // A filter field left out keeps its default. Two rows may count the same thing: "halfEmpty"
    // takes one quiz with exactly 5 right answers, "halfFull" two.
    return {
        { "cheeseburger", PlayCategory, { .icon = "food" }, { 25, 100, 500 } },
        { "collage", OwnCategory, {}, { 25, 50, 75 } },
        { "worldMap", PlayCategory, { .icon = "landmark" }, { 25, 100, 500 } },
        { "brisonel", PlayCategory, { .icon = "iconic" }, { 25, 100, 500 } },
        { "mysteryShopper", PlayCategory, { .icon = "things" }, { 25, 100, 500 } },
        { "drinkOClock", PlayCategory, { .icon = "drinks" }, { 25, 100, 500 } },
        { "macarons", PlayCategory, { .icon = "candies" }, { 25, 100, 500 } },
        { "teamPlayer", PlayCategory, { .icon = "sports" }, { 25, 100, 500 } },
        { "dogNextDoor", PlayCategory, { .icon = "animals" }, { 25, 100, 500 } },
        { "tolvarinBrain", PlayCategory, { .icon = "inventions" }, { 25, 100, 500 } },
        { "queen", PlayCategory, { .icon = "museum" }, { 25, 100, 500 } },
        { "champion", WinGames, {}, { 10, 50, 250 } },
        { "biggestLoser", LoseGames, {}, { 50, 250, 2500 } },
        { "makeItRain", EarnCoins, {}, { 50, 250, 2500 } },
        { "rockStar", EarnXP, {}, { 100, 500, 5000 } },
        { "livingBarge", Spend, {}, { 100, 1000, 5000 } },
        { "spaceOddity", EarnXP, { .type = Mastery }, { 5, 25, 100 } },
        { "peoplePleaser", Play, {}, { 10, 20, 50 } },
        { "halfEmpty", Guess, { .nbRight = 5 }, { 1 } },
        { "halfFull", Guess, { .nbRight = 5 }, { 2 } },
        { "perfectionist", Guess, { .nbRight = 10 }, { 10, 100, 500 } },
        { "wrongWay", Guess, { .nbRight = 0 }, { 1, 25, 100 } },
        { "todaysicon", Own, { .icon = "iconic" }, { 1 } },
        { "upUpHigh", Reach, { .type = All }, { 3, 7, 12 } },
        { "likesForLikes", Like, {}, { 1 } },
        { "levelHeaded", Reach, { .type = One }, { 3, 6, 19 } },
        { "allConnected", FbConnect, {}, { 1 } },
        { "flightSchool", Tutorial, {}, { 1 } },
        { "foodie", EarnXP, { .type = Mastery, .icon = "food" }, { 2, 5, 7 } },
    };
}

/// The game service knows the tiers by their running number, so new rows belong at the end of the table.
std::vector<Souvenir> withAndroidIds(std::vector<Souvenir> souvenirs)
{
    // Runs on across the rows without a reset: the first row gets OmbrixSouvenir0001 to 0003, the
    // second starts at 0004, and "halfEmpty", after 18 rows of three tiers, gets 0055. A tier
    // added to an early row would shift the later ids too.
    int number = 0;
    for (auto& souvenir : souvenirs) {
        while (souvenir.androidIds.size() < souvenir.tier.size())
            souvenir.androidIds.push_back(fmt::format("OmbrixSouvenir{:04}", ++number));
    }
    return souvenirs;
}

}

const std::vector<Souvenir>& SouvenirConstants::getData()
{
    // Initialised once even if several threads call, and kept until the program exits, so the
    // returned reference stays valid.
    static const auto data = withAndroidIds(table());
    return data;
}

}

/*
 * Works out how far a souvenir's tier has been reached, by picking a measure for the souvenir's
 * action and relating it to the tier's target. Actions that depend on the wallet, game record,
 * catalogue or social network are handled for the player only; the rest fall through to the plain
 * counters, which work for anybody's progress. Nothing is stored or changed here, so a result
 * holds only for the moment of the call.
 */
#include "logic/controller/SouvenirRules.h"

#include "base/Lists.h"
#include "logic/Game.h"
#include "logic/constant/GameConstants.h"
#include "logic/constant/SouvenirConstants.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/model/Category.h"
#include "logic/model/Destination.h"
#include "logic/model/LevelThresholds.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix::SouvenirRules {

namespace {

using enum Souvenir::Action;
using enum Souvenir::FilterType;

// A loss earns one coin, as counterOf adds losses unweighted: 4 wins and 2 losses make 4 * 3 + 2 =
// 14.
constexpr int COINS_PER_WIN = 3;

// Rounds down, so a tier is never complete early: 2 of 3 gives 66, and 199 of 200 gives 99. Going
// past the target shows, as 7 of 5 gives 140. The clamp keeps the cast within int, and a target of
// 0 or less gives 0 instead of a division by zero.
int percent(double count, double target)
{
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    return target > 0 ? static_cast<int>(std::clamp(count * COMPLETE / target, 0.0, HIGHEST)) : 0;
}

template<class List, class Test>
int percentWhere(const List& list, Test test)
{
    // An empty list gives 0, not 100, so an icon without categories or a catalogue without
    // destinations wins nothing.
    return percent(std::ranges::count_if(list, test), list.size());
}

int percentIf(bool isDone)
{
    return isDone ? COMPLETE : 0;
}

int targetOf(const Souvenir& souvenir, int tierNumber)
{
    // A tier number out of range yields 0, which percent turns into no completion.
    return tierNumber >= 0 && tierNumber < souvenir.tierCount() ? souvenir.tier[tierNumber] : 0;
}

auto categoriesWithIcon(const std::string& icon)
{
    return filtered(SelectionDBProxy::instance().getCategories(),
        [&](const Ref<Category>& category) { return category->icon() == icon; });
}

// The unit depends on the filter, and the tier's target must be in the same one. Mastery with an
// icon counts the categories of that icon that have all their stars; Mastery without one adds up
// the stars of all categories, so 2 and 3 stars make 5; any other filter adds up the XP itself.
double earnedXpCount(const Souvenir::Filter& filter)
{
    const auto& user = UserProxy::instance();
    if (filter.type == Mastery && !filter.icon.empty()) {
        return std::ranges::count_if(categoriesWithIcon(filter.icon), [&](const Ref<Category>& category) {
            return LevelThresholds::getStarNumberFromXp(user.getXpForCategory(category->id()))
                >= LevelThresholds::MAX_STARS;
        });
    }
    double sum = 0;
    for (const auto& [id, xp] : user.getXpForCategories())
        sum += filter.type == Mastery ? LevelThresholds::getStarNumberFromXp(xp) : xp;
    return sum;
}

// Measured against all categories with the icon and not against the tier's target, so owning 3 of
// 4 gives 75 for every tier of the souvenir.
int getOwnedCategoriesCompletion(const std::string& icon)
{
    return percentWhere(categoriesWithIcon(icon),
        [](const Ref<Category>& category) { return UserProxy::instance().hasPurchasedItem(*category); });
}

int getReachDestinationLevelCompletion(Souvenir::FilterType type, int level)
{
    const Tally xpByDestination = UserProxy::instance().getXpForDestinations();
    // Here the percentage is the share of destinations that have reached the level: 2 of 8 gives
    // 25, however close the others are.
    if (type == All) {
        return percentWhere(SelectionDBProxy::instance().getDestinations(), [&](const Ref<Destination>& destination) {
            return LevelThresholds::getLvlFromXp(countOf(xpByDestination, destination->id())) >= level;
        });
    }
    // The empty case must leave before the next line, because the maximum of an empty range is
    // undefined.
    if (type != One || xpByDestination.empty())
        return 0;
    const int highest = LevelThresholds::getLvlFromXp(std::ranges::max(xpByDestination | std::views::values));
    // Capped at the target, unlike the counters: with target 5, level 3 gives 60 and level 7 gives
    // 100.
    return percent(std::min(highest, level), level);
}

double counterOf(const Souvenir& souvenir, const SouvenirProgress& progress)
{
    switch (souvenir.action) {
    case PlayCategory:
        return countOf(progress.categoryPlay, souvenir.actionFilter.icon);
    case WinGames:
        return progress.win;
    case LoseGames:
        return progress.loss;
    case EarnCoins:
        // Converted before multiplying, so a large number of wins can't overflow an int.
        return static_cast<double>(progress.win) * COINS_PER_WIN + progress.loss;
    case Spend:
        return progress.coinsSpent;
    case Play:
        return progress.people.size();
    case Guess: {
        const auto counter = SouvenirProgress::guessCounter(souvenir.actionFilter.nbRight);
        return counter ? progress.*counter : 0;
    }
    // Reached for actions that need more than the counters, which is why an opponent shows 0
    // percent there.
    default:
        return 0;
    }
}

}

int completionByCounters(const Souvenir& souvenir, int tierNumber, const SouvenirProgress& progress)
{
    return percent(counterOf(souvenir, progress), targetOf(souvenir, tierNumber));
}

// A new action needs a case either here or in counterOf; with neither it stays at 0. The yes-or-no
// cases ignore the target and give 0 or 100 for every tier.
int playerCompletion(const Souvenir& souvenir, int tierNumber, const SouvenirProgress& progress)
{
    const int target = targetOf(souvenir, tierNumber);
    switch (souvenir.action) {
    case OwnCategory:
        return percent(UserProxy::instance().getPurchasedItemsCount(), target);
    case EarnXP:
        return percent(earnedXpCount(souvenir.actionFilter), target);
    case Own:
        return getOwnedCategoriesCompletion(souvenir.actionFilter.icon);
    case Reach:
        return getReachDestinationLevelCompletion(souvenir.actionFilter.type, target);
    case Like:
        return percentIf(Game::facebook().isLikingPageOnFacebook(GameConstants::FACEBOOK_PAGE_ID()));
    case FbConnect:
        return percentIf(Game::facebook().isLogIn());
    case Tutorial:
        return percentIf(UserProxy::instance().hasSeenTutorialVersion(GameConstants::TUTORIAL_VERSION));
    default:
        return completionByCounters(souvenir, tierNumber, progress);
    }
}

}

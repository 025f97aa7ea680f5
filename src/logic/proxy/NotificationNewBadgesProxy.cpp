/*
 * Keeps one model of "not seen yet" marks for the logged-in player and answers badge questions
 * from it. The model comes from the store through fetchJoinedFriends(), or from the cache when a
 * category or destination method needs it sooner. Changes go into the model in memory first, and
 * saveModel() passes them on only after a fetch has succeeded. clean() has to run when the player
 * changes, because a model that is already held is not checked against the current player.
 */
#include "logic/proxy/NotificationNewBadgesProxy.h"

#include "base/Lists.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/model/Category.h"
#include "logic/model/NotificationNewBadges.h"

namespace ombrix {

namespace {

constexpr auto FIELD_NAME = "notifNewBadges";

/// How often the player must leave its list before an obtained category loses its mark.
constexpr int VISITS_WHILE_NEWLY_PURCHASED = 3;

// A destination never left before gives 0, so each of its categories with a positive creation time
// counts as new.
double lastSeenTime(const NotificationNewBadges& badges, const std::string& destinationId)
{
    const auto seen = badges.lastSeenDestinations.find(destinationId);
    return seen == badges.lastSeenDestinations.end() ? 0 : seen->second;
}

}

Future<Unit> NotificationNewBadgesProxy::fetchJoinedFriends()
{
    const auto me = Kiv::me();
    if (!me)
        return Future<Unit>::failed();
    return Kiv::store()
        .getCustomModels<NotificationNewBadges>({ me->id() }, FIELD_NAME, false)
        .map(this, [this, me](const std::vector<Ref<NotificationNewBadges>>& models) {
            // Another player may have logged in while the request was under way; these marks must
            // not become theirs.
            if (Kiv::me() != me)
                return;
            _hasFetchedData = true;
            // The request names a single id, so the first model is that player's.
            _model = models.front();
        });
}

void NotificationNewBadgesProxy::clean()
{
    _model = nullptr;
    _hasFetchedData = false;
}

Ref<NotificationNewBadges> NotificationNewBadgesProxy::getCachedModel()
{
    if (const auto me = Kiv::me(); me && !_model)
        _model = CustomModel::cachedOrEmpty<NotificationNewBadges>(me->id(), "couldn't find cached version of friends");
    return _model;
}

void NotificationNewBadgesProxy::saveModel()
{
    if (_hasFetchedData)
        _model->save(FIELD_NAME);
}

void NotificationNewBadgesProxy::updateJoinedFriends(const Ids& seenIds, const Ids& toBeSeenIds)
{
    if (!_model)
        return;
    bool hasChanged = false;
    const auto file = [&](const Ids& ids, Ids& list, const Ids& otherList) {
        // The |= evaluates its right side each time, which the append relies on; a
        // short-circuiting || would stop filing after the first change.
        for (const auto& id : ids)
            hasChanged |= !includes(otherList, id) && appendUnique(list, id);
    };
    // Seen ids go first, so an id in both arguments ends up as seen and the second call skips it.
    file(seenIds, _model->friendsSeenIds, _model->friendsToBeSeenIds);
    file(toBeSeenIds, _model->friendsToBeSeenIds, _model->friendsSeenIds);
    if (hasChanged)
        saveModel();
}

void NotificationNewBadgesProxy::cleanJoinedFriends()
{
    if (!_model)
        return;
    // The exchange empties the waiting list while its old content is moved across, so no id stays
    // in both lists.
    for (const auto& id : std::exchange(_model->friendsToBeSeenIds, {}))
        appendUnique(_model->friendsSeenIds, id);
    saveModel();
}

NotificationNewBadgesProxy::Ids NotificationNewBadgesProxy::getCachedFacebookFriendsToSee() const
{
    return _model ? _model->friendsToBeSeenIds : Ids();
}

int NotificationNewBadgesProxy::computeDestinationBadge(
    const Categories& categories, const std::string& destinationId, bool shouldCountUnlocked)
{
    if (!_model)
        return 0;
    const auto& purchased = _model->purchasedCategoriesIdToBeSeen;
    const double lastSeen = lastSeenTime(*_model, destinationId);
    // A category counts once, however many of the reasons apply to it.
    return static_cast<int>(std::ranges::count_if(categories, [&](const Ref<Category>& category) {
        const auto id = category->id();
        // Only a count of 0 adds to the badge, so the badge drops after the first visit, while
        // isCategoryNewlyPurchased() holds until the third.
        const bool isJustObtained = purchased.contains(id) && purchased.at(id) == 0;
        return (shouldCountUnlocked && isCategoryNewlyUnlocked(id)) || isJustObtained
            || category->createdAt() > lastSeen;
    }));
}

bool NotificationNewBadgesProxy::isCategoryNewlyUnlocked(const std::string& categoryId)
{
    const auto model = getCachedModel();
    return model && includes(model->unlockedCategoriesIdToBeSeen, categoryId);
}

void NotificationNewBadgesProxy::addsCategoryNewlyUnlocked(const std::string& categoryId)
{
    const auto model = getCachedModel();
    if (model && appendUnique(model->unlockedCategoriesIdToBeSeen, categoryId))
        saveModel();
}

bool NotificationNewBadgesProxy::isCategoryNewlyPurchased(const std::string& categoryId)
{
    const auto model = getCachedModel();
    return model && model->purchasedCategoriesIdToBeSeen.contains(categoryId)
        && model->purchasedCategoriesIdToBeSeen.at(categoryId) < VISITS_WHILE_NEWLY_PURCHASED;
}

void NotificationNewBadgesProxy::addsCategoryNewlyPurchased(const std::string& categoryId)
{
    const auto model = getCachedModel();
    // emplace leaves a running count alone, so a repeated call neither restarts it nor saves.
    // After the mark has been erased, a new call starts again from 0.
    if (model && model->purchasedCategoriesIdToBeSeen.emplace(categoryId, 0).second)
        saveModel();
}

void NotificationNewBadgesProxy::hasSeenCategoriesInDestination(
    const Categories& categories, const std::string& destinationId)
{
    const auto model = getCachedModel();
    if (!model)
        return;

    bool hasChanged = false;
    auto& purchased = model->purchasedCategoriesIdToBeSeen;
    for (const auto& category : categories) {
        hasChanged |= std::erase(model->unlockedCategoriesIdToBeSeen, category->id()) > 0;
        if (const auto visits = purchased.find(category->id()); visits != purchased.end()) {
            // The count goes 0, 1, 2, and the third visit erases the entry instead of storing 3.
            if (++visits->second >= VISITS_WHILE_NEWLY_PURCHASED)
                purchased.erase(visits);
            hasChanged = true;
        }
        // The time is looked up again for each category, so the newest one wins: creation times of
        // 100, 300 and 200 leave 300. The device's clock plays no part.
        if (category->createdAt() > lastSeenTime(*model, destinationId)) {
            model->lastSeenDestinations[destinationId] = category->createdAt();
            hasChanged = true;
        }
    }
    if (hasChanged)
        saveModel();
}

bool NotificationNewBadgesProxy::isDestinationNew(const std::string& destinationId)
{
    const auto model = getCachedModel();
    // An empty list means that the first look has not been recorded, and nothing is new until
    // then.
    return model && !model->destinationsSeenIds.empty() && !includes(model->destinationsSeenIds, destinationId);
}

void NotificationNewBadgesProxy::markDefaultDestinationAsAlreadySeen(const Ids& destinationIds)
{
    const auto model = getCachedModel();
    // A list with anything in it counts as the first look done. Calling markDestinationAsSeen()
    // before this would therefore make this call do nothing and every other destination look new.
    if (!model || !model->destinationsSeenIds.empty())
        return;
    model->destinationsSeenIds = destinationIds;
    saveModel();
}

void NotificationNewBadgesProxy::markDestinationAsSeen(const std::string& destinationId)
{
    const auto model = getCachedModel();
    if (model && appendUnique(model->destinationsSeenIds, destinationId))
        saveModel();
}

}

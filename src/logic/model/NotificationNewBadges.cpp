/*
 * Copies the badge lists between the custom data and plain fields. `refresh` and `toObject` mirror
 * each other, so a field needs the same key in both to survive a save and the next read.
 */
#include "logic/model/NotificationNewBadges.h"

namespace ombrix {

const ModelKind& NotificationNewBadges::modelKind()
{
    static const auto kind = ModelKind::describe<NotificationNewBadges, KivModel>({});
    return kind;
}

void NotificationNewBadges::refresh()
{
    friendsSeenIds = toTexts(getData("friendsSeenIds"));
    friendsToBeSeenIds = toTexts(getData("friendsToBeSeenIds"));
    unlockedCategoriesIdToBeSeen = toTexts(getData("unlockedCategoriesIdToBeSeen"));
    purchasedCategoriesIdToBeSeen = toTally(getData("purchasedCategoriesIdToBeSeen"));
    // The other fields are replaced whole, but this one is filled entry by entry. Without the
    // clearing, destinations that are gone from the data would linger.
    lastSeenDestinations.clear();
    for (const auto& [destinationId, time] : entries(getData("lastSeenDestinations")))
        lastSeenDestinations[destinationId] = toNumber(time);
    destinationsSeenIds = toTexts(getData("destinationsSeenIds"));
}

Json NotificationNewBadges::toObject() const
{
    return {
        { "friendsSeenIds", friendsSeenIds },
        { "friendsToBeSeenIds", friendsToBeSeenIds },
        { "unlockedCategoriesIdToBeSeen", unlockedCategoriesIdToBeSeen },
        { "purchasedCategoriesIdToBeSeen", purchasedCategoriesIdToBeSeen },
        { "lastSeenDestinations", lastSeenDestinations },
        { "destinationsSeenIds", destinationsSeenIds },
    };
}

}

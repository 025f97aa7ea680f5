#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class Category;
class NotificationNewBadges;

/// Marks the friends, destinations and categories that the player has not looked at yet. Each change is saved at once,
/// provided that the player's marks have been fetched.
class NotificationNewBadgesProxy : public Singleton<NotificationNewBadgesProxy> {
public:
    using Ids = std::vector<std::string>;
    using Categories = std::vector<Ref<Category>>;

    /// Fetches all of the marks.
    Future<Unit> fetchJoinedFriends();
    void clean();

    /// Files the friends who are in neither list yet, by their ids on the social network.
    void updateJoinedFriends(const Ids& seenIds, const Ids& toBeSeenIds);
    /// Takes every friend as seen.
    void cleanJoinedFriends();
    Ids getCachedFacebookFriendsToSee() const;

    /// How many of the destination's categories are newly unlocked, obtained or published.
    int computeDestinationBadge(
        const Categories& categories, const std::string& destinationId, bool shouldCountUnlocked = true);

    /// Until the player has left its list.
    bool isCategoryNewlyUnlocked(const std::string& categoryId);
    void addsCategoryNewlyUnlocked(const std::string& categoryId);

    /// Until the player has left its list three times.
    bool isCategoryNewlyPurchased(const std::string& categoryId);
    void addsCategoryNewlyPurchased(const std::string& categoryId);

    /// The player leaves the destination's list.
    void hasSeenCategoriesInDestination(const Categories& categories, const std::string& destinationId);

    /// Whether it joined the catalogue after the player's first look, and has not been opened.
    bool isDestinationNew(const std::string& destinationId);
    /// That first look. Later calls do nothing.
    void markDefaultDestinationAsAlreadySeen(const Ids& destinationIds);
    void markDestinationAsSeen(const std::string& destinationId);

private:
    /// Null while nobody is logged in.
    Ref<NotificationNewBadges> getCachedModel();
    void saveModel();

    Ref<NotificationNewBadges> _model;
    bool _hasFetchedData = false;
};

}

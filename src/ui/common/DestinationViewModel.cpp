/*
 * Passes names, ids and categories on from the held destination, and asks the singletons for the
 * player's standing at each call, so two calls can differ. The experience points feed both level()
 * and progress(), and badgeNumber() is one setting of a count that subclasses can call with the
 * other.
 */
#include "ui/common/DestinationViewModel.h"

#include "logic/controller/SelectionController.h"
#include "logic/model/Destination.h"
#include "logic/model/LevelThresholds.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/UserProxy.h"

#include <algorithm>

namespace ombrix {

// The destination must not be null, as the getters dereference it unchecked.
DestinationViewModel::DestinationViewModel(Ref<Destination> destination)
    : _destination(std::move(destination))
{
}

const std::string& DestinationViewModel::name() const
{
    return _destination->localName();
}

const std::string& DestinationViewModel::iconName() const
{
    return _destination->name();
}

const std::string& DestinationViewModel::id() const
{
    return _destination->id();
}

const std::vector<std::string>& DestinationViewModel::categoryIds() const
{
    return _destination->categories();
}

int DestinationViewModel::level() const
{
    return LevelThresholds::getLvlFromXp(xp());
}

int DestinationViewModel::progress() const
{
    // The cast drops the fraction: 0.999 of a level gives 99, so 100 does not show early.
    return static_cast<int>(100 * LevelThresholds::getProgressFromXp(xp(), level()));
}

int DestinationViewModel::numberCategoryPurchased() const
{
    return static_cast<int>(std::ranges::count_if(
        categoryIds(), [](const std::string& id) { return UserProxy::instance().hasPurchasedItemId(id); }));
}

int DestinationViewModel::badgeNumber() const
{
    // True also counts the categories that a level-up has unlocked; the shop's override passes
    // false.
    return countUnseenCategories(true);
}

bool DestinationViewModel::isNew() const
{
    return NotificationNewBadgesProxy::instance().isDestinationNew(id());
}

int DestinationViewModel::countUnseenCategories(bool countsUnlocked) const
{
    return NotificationNewBadgesProxy::instance().computeDestinationBadge(
        SelectionController::instance().getCategoriesInfo(categoryIds()), id(), countsUnlocked);
}

int DestinationViewModel::xp() const
{
    return SelectionController::instance().getXpForDestination(id());
}

}

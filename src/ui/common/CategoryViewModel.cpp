/*
 * Answers questions about a category by asking the shop, selection and badge singletons at each
 * call, whereas the current time is taken once, at construction.
 */
#include "ui/common/CategoryViewModel.h"

#include "base/Lists.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/ShopController.h"
#include "logic/model/Destination.h"
#include "logic/model/LevelThresholds.h"
#include "logic/presentation/UIUtils.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"

namespace ombrix {

namespace {

constexpr double SECONDS_OF_NOVELTY = 7 * 24 * 60 * 60;

}

CategoryViewModel::CategoryViewModel(Ref<Category> category, std::string destinationId)
    : _category(std::move(category))
    , _destinationId(std::move(destinationId))
    , _currentTime(static_cast<double>(UIUtils::getTodayTimestamp()))
{
}

// A category with cost 0 and level 1 is open from the start; one with cost 0 and level 5 can be
// locked but is not purchasable, as isPurchasable wants a price.
bool CategoryViewModel::locked() const
{
    return !ShopController::instance().hasPurchasedItem(*_category) && (unlockCost() > 0 || unlockLvl() > 1);
}

// The level comes from the XP earned in the destination, whereas the stars below count the XP of
// this category alone.
bool CategoryViewModel::isPurchasable() const
{
    const int xp = SelectionController::instance().getXpForDestination(_destinationId);
    return locked() && unlockCost() > 0 && unlockLvl() <= LevelThresholds::getLvlFromXp(xp);
}

int CategoryViewModel::starLvl() const
{
    return LevelThresholds::getStarNumberFromXp(SelectionController::instance().getXpForCategory(id()));
}

double CategoryViewModel::starProgress() const
{
    return LevelThresholds::getStarProgressFromXp(SelectionController::instance().getXpForCategory(id()));
}

std::string CategoryViewModel::destinationIcon() const
{
    const auto found = destination();
    return found ? found->name() : "";
}

std::string CategoryViewModel::destinationName() const
{
    const auto found = destination();
    return found ? found->localName() : "";
}

// The week of 604800 seconds is compared with the time the object was made, so the answer does not
// change while it is kept. A creation time of 0 or less is never new.
bool CategoryViewModel::isNew() const
{
    return _category->createdAt() > 0 && _category->createdAt() + SECONDS_OF_NOVELTY > _currentTime;
}

bool CategoryViewModel::isNewlyUnlocked() const
{
    return NotificationNewBadgesProxy::instance().isCategoryNewlyUnlocked(id());
}

bool CategoryViewModel::isNewlyPurchased() const
{
    return NotificationNewBadgesProxy::instance().isCategoryNewlyPurchased(id());
}

Ref<Destination> CategoryViewModel::destination() const
{
    return firstWhere(SelectionController::instance().getDestinations(),
        [this](const Ref<Destination>& each) { return each->id() == _destinationId; });
}

}

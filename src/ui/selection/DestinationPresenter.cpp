/*
 * Keeps the ordered destinations for the screen and passes its choices on to the controllers, the
 * badge proxy and the tracker. The list is filled once, at construction, and not changed
 * afterwards, so a position means the same destination for as long as the presenter lives.
 */
#include "ui/selection/DestinationPresenter.h"

#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/manager/ITracker.h"
#include "logic/model/Destination.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "ui/common/DestinationSortHelper.h"

namespace ombrix {

DestinationPresenter::DestinationPresenter()
    : _destinations(DestinationSortHelper::getOrderedDestinations<DestinationViewModel>())
{
    NotificationNewBadgesProxy::instance().markDefaultDestinationAsAlreadySeen(
        mapped(SelectionController::instance().getDestinations(), &Destination::id));
}

void DestinationPresenter::onDestinationSelected(std::size_t position) const
{
    // The position is not checked here: the caller must keep it below the size of
    // getDestinations().
    const auto& destination = _destinations[position]->data();
    SelectionController::instance().onDestinationSelected(destination);
    Game::instance().natives().tracker->logEvent(
        AnalyticsConstants::DESTINATION_CHOSEN, { { "name", destination->name() }, { "id", destination->id() } });
}

void DestinationPresenter::onDestinationOpened(std::size_t position) const
{
    NotificationNewBadgesProxy::instance().markDestinationAsSeen(_destinations[position]->id());
}

void DestinationPresenter::back() const
{
    PvpController::instance().backFromDestination();
}

}

/*
 * Turns a destination's id and XP into the level and name to show, working both out anew at each
 * call.
 */
#include "ui/profile/LevelProgressViewModel.h"

#include "logic/model/LevelThresholds.h"
#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

namespace {

/// Its flag stands in for any other.
constexpr auto FALLBACK_DESTINATION = "USA";

}

LevelProgressViewModel::LevelProgressViewModel(std::string destinationId, int xp)
    : _destinationId(std::move(destinationId))
    , _xp(xp)
{
}

int LevelProgressViewModel::level() const
{
    return LevelThresholds::getLvlFromXp(_xp);
}

std::string LevelProgressViewModel::destinationName() const
{
    // Nothing is kept, so a name asked for again after the catalogue has loaded is the real one.
    const auto destination = SelectionDBProxy::instance().getDestination(_destinationId);
    return destination ? destination->name() : FALLBACK_DESTINATION;
}

}

/*
 * Turns the peer names that the device reports into user records and keeps the list of them. A
 * name is a user id: it is looked up in the user cache first, and on a miss the record is fetched
 * and the lookup repeated. Starting needs a player who is logged in, whose id is the name given to
 * the service; stopping does not.
 */
#include "logic/controller/UserLocalDiscoveryController.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/GameNativeServices.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/manager/ILocalDiscovery.h"

namespace ombrix {

namespace {

ILocalDiscovery* service()
{
    return natives().localDiscovery.get();
}

}

bool UserLocalDiscoveryController::isSupported() const
{
    return service() && service()->isSupported();
}

void UserLocalDiscoveryController::startAssistant()
{
    if (_isAssistantAvailable && service() && Kiv::me())
        service()->startAssistant(GameConstants::LOCAL_DISCOVERY_SERVICE_NAME, Kiv::me()->id());
}

void UserLocalDiscoveryController::stopAssistant()
{
    if (service())
        service()->stopAssistant();
}

void UserLocalDiscoveryController::setAssistantAvailability(bool isAvailable)
{
    // The new value must be stored before startAssistant(), which reads it. Setting the same value
    // again restarts nothing.
    if (std::exchange(_isAssistantAvailable, isAvailable) == isAvailable)
        return;
    if (isAvailable)
        startAssistant();
    else
        stopAssistant();
}

void UserLocalDiscoveryController::startDiscovery()
{
    if (!service() || !Kiv::me())
        return;
    // The list is emptied and the callback set before discovery starts, so a peer reported at once
    // is neither wiped nor missed.
    _foundPlayers.clear();
    service()->setFoundPeerCallback([](const std::string& peerName) { instance().onPeerFound(peerName); });
    service()->startDiscovery(GameConstants::LOCAL_DISCOVERY_SERVICE_NAME, Kiv::me()->id());
}

void UserLocalDiscoveryController::stopDiscovery()
{
    if (service())
        service()->stopDiscovery();
    _foundPlayers.clear();
}

void UserLocalDiscoveryController::clean()
{
    stopDiscovery();
    stopAssistant();
}

void UserLocalDiscoveryController::onPeerFound(const std::string& userId)
{
    // Skips the player's own id. A cached user ends here even when already listed, so repeated
    // sightings cause no fetch.
    if (!Kiv::me() || userId == Kiv::me()->id() || addCachedPlayer(userId))
        return;
    Kiv::userService().getUser(userId).constrainedTo<KivUser>().onSuccess(
        this, [this](const Ref<KivUser>& user) { addCachedPlayer(user->id()); });
}

/// Returns whether the cache holds that user.
bool UserLocalDiscoveryController::addCachedPlayer(const std::string& userId)
{
    const auto user = Kiv::userService().getCachedUserById(userId);
    if (user && appendUnique(_foundPlayers, user))
        _newPeerFound.dispatch();
    return user != nullptr;
}

}

/*
 * Writes the login token to a store shared through the app group, synchronizing at construction
 * and on both sides of each write.
 */
#include "managers/WatchManager.h"

#include "platform/Extensions.h"

namespace ombrix {

namespace store = extension::sharedStore;

WatchManager::WatchManager()
    : _store(store::APP_GROUP_ID, APP_GROUP)
{
    _store.call(store::SYNCHRONIZE);
}

void WatchManager::setAuthToken(const std::string& authToken)
{
    _store.call(store::SYNCHRONIZE);
    // An empty token is sent as null.
    _store.call(store::SET_VALUE, AUTH_TOKEN_KEY, textOrNull(authToken));
    _store.call(store::SYNCHRONIZE);
}

}

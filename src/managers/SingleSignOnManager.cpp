/*
 * Keeps one login under a fixed key in a shared store. The build kind picks the store's group at
 * construction, and it stays the same for the life of the object. Writing and removing share a
 * flag that limits the writes.
 */
#include "managers/SingleSignOnManager.h"

#include "base/Text.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace {

namespace store = extension::sharedStore;

constexpr auto STORE_KEY = "SSO";
constexpr auto IN_HOUSE_GROUP = "Q3VN7BXL2R.com.corvantis";
constexpr auto PUBLIC_GROUP = "H5JW8CT4MZ.com.corvantis";

}

SingleSignOnManager::SingleSignOnManager(std::string_view buildKind)
    : _store(store::SINGLE_SIGN_ON_ID, contains(buildKind, "inhouse") ? IN_HOUSE_GROUP : PUBLIC_GROUP)
{
}

void SingleSignOnManager::setLoginCredentials(const std::string& credentials)
{
    // The flag is set whatever becomes of the write, so later credentials are ignored until
    // removeLoginCredentials clears it.
    if (!std::exchange(_isSaved, true))
        _store.call(store::SET_VALUE, STORE_KEY, credentials);
}

void SingleSignOnManager::getLoginCredentials(std::function<void(const std::string& credentials)> callback)
{
    // The callback is tied to success alone; a request that fails does not call it.
    _store.ask(store::GET_VALUE, STORE_KEY).onSuccess([callback = std::move(callback)](const Json& credentials) {
        callback(toText(credentials));
    });
}

void SingleSignOnManager::removeLoginCredentials()
{
    _store.call(store::REMOVE_VALUE, STORE_KEY);
    _isSaved = false;
}

}

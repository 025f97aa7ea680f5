/*
 * Keeps one address registered with the phone for background fetches and turns what was fetched
 * into a list of games. An address comes from updateFetchUrl() or, at start, from storage, and
 * clean() removes it from both phone and storage.
 */
#include "managers/BackgroundFetchManager.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/multiplayergame/GameListing.h"
#include "kivsdk/utils/KivUtils.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace {

namespace fetch = extension::backgroundFetch;

constexpr auto FETCH_URL_STORAGE_KEY = "BackgroundFetchController_FetchUrl";
constexpr auto FETCH_KIND = "remote-notification";

}

BackgroundFetchManager::BackgroundFetchManager()
    : _extension(fetch::ID)
{
}

void BackgroundFetchManager::init()
{
    if (auto url = toText(Kiv::storage().loadSealed(FETCH_URL_STORAGE_KEY)); !url.empty())
        registerUrl(std::move(url));
}

Future<BackgroundFetchManager::Games> BackgroundFetchManager::consumeCachedUserData()
{
    const Json data = fetchedData();
    if (data.is_null())
        return Future<Games>::failed();
    // The data is already copied, so clearing here makes it count once; a second call fails until
    // the phone has fetched again.
    _extension.call(fetch::CLEAR_DATA);
    return make<GameListing>(nullptr, Kiv::app(), "BackgroundFetchManager")->merge(data);
}

void BackgroundFetchManager::updateFetchUrl(const std::string& path)
{
    const auto app = Kiv::app();
    if (path.empty() || !app)
        return;
    const auto envelope = Envelope::forApp(*app, KivServerRequest::hostVersionPrefix());
    auto url = envelope.url(path) + "?" + encodeForm(KivUtils::objectToURLVariables(envelope.wrap({})));
    // Without a token there is nothing to register, and an unchanged address keeps its present
    // registration.
    if (envelope.authToken.empty() || url == _url)
        return;

    _extension.call(fetch::CANCEL_ALL);
    registerUrl(std::move(url));
    // Reads the member, since `url` has been moved from.
    Kiv::storage().storeSealed(FETCH_URL_STORAGE_KEY, _url);
}

void BackgroundFetchManager::clean()
{
    _extension.call(fetch::CANCEL_ALL);
    _url.clear();
    Kiv::storage().remove(FETCH_URL_STORAGE_KEY);
}

void BackgroundFetchManager::registerUrl(std::string url)
{
    _url = std::move(url);
    _extension.call(fetch::REGISTER, FETCH_KIND, _url);
}

Json BackgroundFetchManager::fetchedData() const
{
    // After clean() nothing is asked of the phone, so data left there is not reported as cached.
    return _url.empty() ? Json() : _extension.call(fetch::DATA);
}

}

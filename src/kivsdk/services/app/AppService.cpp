/*
 * Gives access to the app records in the Store and fills them from back-end data. The service
 * keeps no list of its own: lookups and signals go straight to the Store. Full records come in
 * through processAppData() and bare ids through processAppIds(), and both end in applyRecord(),
 * which upserts one app per id. Only getApp() sends a request, and it releases the queued signals
 * itself; the other two leave that to their caller.
 */
#include "kivsdk/services/app/AppService.h"

#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/app/KivApp.h"

namespace ombrix {

AppService::AppService()
    : Singleton("AppService should only be accessed via Kiv.appService")
{
}

Signal<Ref<KivApp>>& AppService::addedApp()
{
    return Store::instance().added<KivApp>();
}
Signal<Ref<KivApp>>& AppService::updatedApp()
{
    return Store::instance().updated<KivApp>();
}
Signal<Ref<KivApp>>& AppService::changedApp()
{
    return Store::instance().changed<KivApp>();
}

AppService::Apps AppService::getCachedApps() const
{
    return Store::instance().getModelsOfType<KivApp>();
}
AppService::Apps AppService::getCachedAppsAvailableToUser() const
{
    return filtered(getCachedApps(), &KivApp::availableToUser);
}
AppService::Apps AppService::getCachedAppsAvailableToDevice() const
{
    return filtered(getCachedApps(), &KivApp::availableToDevice);
}

AppService::Apps AppService::getCachedAppsAvailableToUserAndDevice() const
{
    // Filters the list that is already cut down to the player's apps, so the order of the cached
    // apps is kept.
    return filtered(getCachedAppsAvailableToUser(), &KivApp::availableToDevice);
}

Ref<KivApp> AppService::getCachedApp(const std::string& appId) const
{
    return Store::instance().getModel<KivApp>(appId);
}

Future<Ref<KivApp>> AppService::getApp(const std::string& appId)
{
    // The route takes a list of ids, so the single id is wrapped in an array and the answer is
    // read as a list as well.
    return KivSDKRequest::call("/app/get", { { "appIds", Json::array({ appId }) } })
        .map(this, [this](const Json& answer) {
            const auto apps = Store::processMultipleModelsWithData(
                member(answer, "update"), "app", [this](const Json& record) { return processAppData(record); });
            // Released only after the whole answer has been applied, so listeners do not run
            // halfway through it.
            KivSignalQueue::instance().releaseSignalDispatchQueue();
            // An answer without a usable record gives null and still counts as a success, so
            // callers must check the value.
            return apps.empty() ? nullptr : apps.front();
        });
}

Ref<KivApp> AppService::processAppData(const Json& record)
{
    const auto id = Store::idOf(record, "appId");
    // A record without an id cannot be matched to a model, so nothing is created for it.
    return id.empty() ? nullptr : applyRecord(id, record);
}

AppService::Apps AppService::processAppIds(const Json& appIds)
{
    // Every profile lists its apps by id alone, and a record of each id would only be read for it.
    Apps apps;
    // Empty ids are skipped, and order and repeats are kept: "7", "", "7" gives two entries, both
    // for app 7.
    for (const auto& id : toTexts(appIds)) {
        if (!id.empty())
            apps.push_back(applyRecord(id, nullptr));
    }
    return apps;
}

// The keys on the left are the back-end's names, which differ from the member names in places,
// such as "nbPendingEvents" for _numEvents.
Ref<KivApp> AppService::applyRecord(const std::string& id, const Json& record)
{
    const auto app = Store::instance().getOrCreateModel<KivApp>(id);
    app->applyMember(record, "appName", &KivApp::_displayName);
    app->applyMember(record, "iconUrl", &KivApp::_iconURL);
    app->applyMember(record, "nbPendingEvents", &KivApp::_numEvents);
    app->applyMember(record, "installUrl", &KivApp::_installURL);
    app->applyMember(record, "availableToUser", &KivApp::_availableToUser);
    app->applyMember(record, "host", &KivApp::_host);
    app->applyMember(record, "authToken", &KivApp::_authToken);
    app->changeIterableProperty(&KivApp::_openURLs, toTexts(member(record, "openUrls")));
    // Comes last, so that the Store sees the app with all of the record's fields applied.
    return Store::instance().updateModel(app);
}

}

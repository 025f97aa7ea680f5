/*
 * Synchronises the client with the back-end through two requests that share one path for their
 * answers. clientInit() asks for a full state and refresh() or the timer for the changes since the
 * last update time; both answers go to apply(), which hands the records to the services that own
 * them. Only the full answer may remove what it doesn't list. The update time taken from one
 * answer is sent with the next refresh, so a refresh needs an earlier answer that carried it.
 */
#include "kivsdk/services/client/ClientService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivReminder.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/connection/group/GroupService.h"
#include "kivsdk/services/connection/group/KivGroup.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/Clock.h"

namespace ombrix {

namespace {

/// Calls `step<Kind>()` for each kind of record that the answer lists in full.
void forEachListedKind(const Json& answer, auto step)
{
    // An empty object or array counts as listed, so it clears that kind on a full answer, while a
    // missing member leaves the kind alone.
    if (member(answer, "groups").is_structured())
        step.template operator()<KivGroup>();
    if (member(answer, "contacts").is_structured())
        step.template operator()<KivDuo>();
    if (member(answer, "pendingReminders").is_structured())
        step.template operator()<KivReminder>();
}

void applyRecords(const Json& answer)
{
    // Users go first: DuoService asks the back-end for a contact's user who has no name yet, and
    // names stored here spare that request.
    Kiv::userService().processUsers(answer, "users");
    Store::processMultipleModelsWithData(
        answer, "groups", [](const Json& record) { return Kiv::groupService().processGroupData(record); });
    Kiv::duoService().processDuos(answer, "contacts");
    Store::processMultipleModelsWithData(answer, "pendingReminders",
        [](const Json& record) { return Kiv::accountService().processReminderData(record); });
}

void applyApps(const Json& answer)
{
    const auto availableIds = toTexts(member(answer, "availableAppIds"));
    // The record is taken by value so that the flag can be added. With "availableAppIds" of ["7"],
    // app "7" gets the flag and app "9" goes on as it came.
    Store::processMultipleModelsWithData(answer, "app", [&](Json record) {
        if (record.is_object() && includes(availableIds, Store::idOf(record, "appId")))
            record["availableToUser"] = true;
        return Kiv::appService().processAppData(record);
    });
    // Runs after the list, so the current token is applied to this app whether or not the answer
    // names it.
    Kiv::appService().processAppData({ { "appId", KivApp::PARLENDO }, { "authToken", Kiv::authToken() } });
}

/// Here the ids are the names of members, unlike in a real-time message.
void applyDeletions(const Json& deletions)
{
    for (const auto& [id, unused] : entries(member(deletions, "group")))
        Kiv::groupService().deleteGroup(id);
    for (const auto& [id, unused] : entries(member(deletions, "contact")))
        Kiv::duoService().deleteDuo(id);
}

}

ClientService::ClientService()
    : Singleton("ClientService should only be accessed by the sdk.")
    , _timezoneOffset(Clock::instance().timezoneOffset(Clock::instance().now()))
{
}

void ClientService::init()
{
    _refreshTimer.tick.add(this, &ClientService::requestChanges);
    LoginService::instance().loggedOut.add(this, [this] { _refreshTimer.reset(); });
}

Future<Json> ClientService::clientInit(std::vector<std::string> fields, const std::string& pushToken)
{
    _refreshTimer.reset();
    // Added whatever the caller asked for, since applyApps() reads the "app" member.
    fields.emplace_back("app");
    Json data = {
        { "deviceToken", textOrNull(pushToken) },
        { "fbToken", textOrNull(Kiv::natives().facebook()->getAccessToken()) },
        { "appBuildKind", Kiv::clientType() },
        { "fields", fields },
        { "timezoneOffset", _timezoneOffset },
    };
    Kiv::tools().describeDevice(data);
    // The answer of a player with many contacts is large: the caller gets the same one, not a copy.
    return KivSDKRequest::call("/client/init", data).mapResult(this, [this](const Either<Json>& answer) {
        // A failed answer passes through without being applied. When apply() refuses, the caller
        // gets a success holding null, not a failure.
        return answer.isLeft() || apply(answer.getRight(), true) ? answer : Either<Json>::Right(nullptr);
    });
}

void ClientService::refresh()
{
    // The timer is left as it is when no request went out.
    if (requestChanges())
        _refreshTimer.reset();
}

void ClientService::setClientRefresh(bool isEnabled, double delay)
{
    // Must be set before the rate, because setClientRefreshRate() reads it to decide whether to
    // reset the timer.
    _isRefreshEnabled = isEnabled;
    setClientRefreshRate(delay);
}

void ClientService::setClientRefreshRate(double delay)
{
    _refreshTimer.setDelay(delay);
    if (!_isRefreshEnabled)
        _refreshTimer.reset();
}

Future<double> ClientService::serverTime()
{
    return KivSDKRequest::call("/time/get").map([](const Json& answer) { return numberAt(answer, "time"); });
}

void ClientService::applyChannelData(const Json& answer)
{
    if (hasMember(answer, "updateTime"))
        setUpdateTime(textAt(answer, "updateTime"));
    // A rate of 30000 becomes the new delay; zero or less keeps the current one.
    if (const double delay = numberAt(answer, "refreshRate"); delay > 0)
        setClientRefreshRate(delay);
    if (hasMember(answer, "channel"))
        Kiv::realTime().init(member(answer, "channel"));
}

bool ClientService::requestChanges()
{
    // Without an update time there is no starting point for the changes. The result tells only
    // whether a request was sent, not whether it succeeded.
    if (_latestUpdateTime.empty()) {
        KivLogger::error("calling '/client/refresh/' requires receiving the updateTime field from the '/client/init'");
        return false;
    }
    KivSDKRequest::call("/client/refresh", { { "latestUpdateTime", _latestUpdateTime } })
        .onSuccess(this, [this](const Json& answer) { apply(answer, false); });
    return true;
}

bool ClientService::apply(const Json& answer, bool wipeOut)
{
    if (!Kiv::me()) {
        KivLogger::error("must be logged in to process a client/init or refresh");
        return false;
    }

    // Flagging has to come before the records are applied and taking out after. With groups 1 and
    // 2 stored and 2 and 3 listed, 3 is added and 1 goes.
    if (wipeOut)
        forEachListedKind(answer, []<class Kind>() { Kiv::store().flagGarbage<Kind>(); });
    applyRecords(answer);
    if (wipeOut) {
        // Listeners are told while the outdated records are still in the store.
        Kiv::store().willTakeOut.dispatch();
        forEachListedKind(answer, []<class Kind>() { Kiv::store().takeOut<Kind>(); });
    }
    applyApps(answer);
    applyChannelData(answer);
    if (hasMember(answer, "suggestedContactsCount"))
        Kiv::duoService().setSuggestedContactsCount(intAt(answer, "suggestedContactsCount"));
    // Comes after the upserts, so an id that is both listed and deleted in one answer ends up
    // deleted.
    applyDeletions(member(answer, "delete"));

    // Listeners of dataLoaded run before the queued record signals are released, when the whole
    // answer has been applied.
    Kiv::dataLoaded().dispatch(answer);
    Kiv::signalQueue().releaseSignalDispatchQueue();
    if (_isRefreshEnabled)
        _refreshTimer.start();
    return true;
}

}

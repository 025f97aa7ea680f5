/*
 * Queues events, sends them in batches and decides when a visit begins. trackEvent() stores each
 * event as a model and adds it to _pendingEvents; sendBatch() takes that list out through
 * batchParams(), which deletes the events on success and puts them back on failure. sdkConfig()
 * connects this to login and app activation, and onConfigured() brings back events left from an
 * earlier run. The session id marks the visit: it is empty after a log-out and is renewed by
 * ensureVisit() or a long enough absence.
 */
#include "kivsdk/services/tracking/TrackingService.h"

#include "base/Text.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/tracking/KivTrackingEvent.h"
#include "kivsdk/services/tracking/PerformanceMeasureService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/StorageManager.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace ombrix {

namespace {

constexpr auto LOG_TITLE = "TrackingService";
constexpr auto INSTALL_ID_KEY = "kivsdkTrackingInstallId.txt";

/// An absence of this many seconds ends a visit.
constexpr std::int64_t VISIT_TIMEOUT = 10;

std::int64_t wholeSeconds()
{
    return static_cast<std::int64_t>(Clock::instance().nowInSeconds());
}

/// Events of one name in one second would otherwise replace each other in the store.
std::string unusedEventId(const std::string& stem)
{
    auto id = stem;
    // If "pageView100" is taken, the next event becomes "pageView100#2" and the one after it
    // "pageView100#3".
    for (int count = 2; Store::instance().getModel<KivTrackingEvent>(id); ++count)
        id = stem + '#' + std::to_string(count);
    return id;
}

}

TrackingService::TrackingService()
    : Singleton("TrackingService is a singleton")
{
    // Only connects the timer; it runs once setBatchTimer() starts it.
    _batchTimer.tick.add(this, &TrackingService::sendBatch);
}

void TrackingService::trackEvent(const std::string& name, Json data, bool forceSend)
{
    if (name.empty())
        return KivLogger::error(LOG_TITLE, "logged event must have a name!");
    // May itself track "sessionStart" through this method, which puts that event ahead of the
    // present one in the queue.
    ensureVisit();

    const auto eventName = replaceFirst(name, " ", "_");
    const auto eventTime = wholeSeconds();
    // Name and time replace members of the same name in the caller's data.
    ensureMember(data, "eventName") = eventName;
    data["eventTime"] = eventTime;

    auto& store = Store::instance();
    const auto event = store.getOrCreateModel<KivTrackingEvent>(unusedEventId(eventName + std::to_string(eventTime)));
    event->changeDynamicProperty(&KivModel::_data, data);
    _pendingEvents.push_back(store.updateModel(event));
    if (forceSend || _userId.empty())
        sendBatch();
}

void TrackingService::setBatchTimer(bool isEnabled, double delay)
{
    _batchTimer.reset();
    _batchTimer.setDelay(delay);
    if (isEnabled)
        _batchTimer.start();
}

std::string TrackingService::addTrackingToURL(const std::string& urlToTrack, const std::string& ref) const
{
    // Parameters must stand before the fragment, so it is cut off and put back at the end. For
    // user 7 and app x, "page#top" becomes "page?&source_userId=7&source_appId=x#top".
    const auto pieces = split(urlToTrack, "#");
    auto url = pieces.front();
    if (!contains(url, "?"))
        url += '?';
    url += "&source_userId=" + (_userId.empty() ? "null" : _userId);
    if (!_appId.empty())
        url += "&source_appId=" + _appId;
    if (!ref.empty())
        url += "&source_ref=" + ref;
    if (pieces.size() > 1 && !pieces[1].empty())
        url += '#' + pieces[1];
    return url;
}

Future<std::string> TrackingService::shortenURL(const std::string& urlToShorten)
{
    return KivSDKRequest::call("/tracking/link/encode", { { "url", urlToShorten } }).map([](const Json& answer) {
        return textAt(answer, "url");
    });
}

Future<std::string> TrackingService::addTrackingAndShortenURL(const std::string& urlToModify, const std::string& ref)
{
    return shortenURL(addTrackingToURL(urlToModify, ref));
}

void TrackingService::trackCrossPromo(const std::string& action, const KivApp& app, const std::string& campaignId)
{
    KivSDKRequest::call("/tracking/crosspromo/track",
        { { "action", action }, { "targetAppId", app.id() }, { "ref", textOrNull(campaignId) } });
}

void TrackingService::preInitConfig(
    const std::string& appId, const std::string& appEnvironment, const std::string& appVersion)
{
    // The first non-empty app id stays for the run. A host may thus call this early, and the later
    // call from sdkConfig() leaves both ids as they are.
    if (_appId.empty()) {
        _appId = appId;
        auto& storage = kivsdk::StorageManager::instance();
        _installId = storage.loadText(INSTALL_ID_KEY).value_or("");
        if (_installId.empty()) {
            // Stored at once, so that later runs load the same id instead of making a new one.
            _installId = Random::instance().guid() + appId;
            storage.storeText(INSTALL_ID_KEY, _installId);
        }
    }
    KivSDKRequest::setPreInitEnvironment(appEnvironment);
    KivServerRequest::setPreInitVersion(appVersion);
}

void TrackingService::startPerformanceMeasureService(Stage* stage, IStorageManager* storageManager,
    std::vector<Ref<kivsdk::ITracker>> trackers, std::vector<int> trackingSeconds)
{
    if (_performanceMeasures)
        return KivLogger::warn(LOG_TITLE, "Performance measure service already started");
    _performanceMeasures
        = make<PerformanceMeasureService>(stage, storageManager, std::move(trackers), std::move(trackingSeconds));
}

void TrackingService::sdkConfig(const std::string& appId, const Future<Ref<KivMe>>& configured)
{
    preInitConfig(appId, {}, {});

    auto& login = LoginService::instance();
    // Gives the login events a visit to belong to.
    login.loggingIn.add(this, &TrackingService::ensureVisit);
    login.loggedIn.add(this, [this](const Ref<KivMe>& me) { _userId = me->id(); });
    login.loggedOut.add(this, [this] { _userId.clear(); });
    // The batch has to go first, because it carries the session id that is cleared next. Whatever
    // is tracked afterwards begins a new visit.
    login.loggingOut.add(this, [this] {
        sendBatch();
        _sessionId.clear();
    });

    configured.onResult(this, &TrackingService::onConfigured);
    Application::instance().activated.add(this, &TrackingService::continueOrStartVisit);
    Application::instance().deactivated.add(this, &TrackingService::onDeactivated);
}

// Callers must pass a request that has not been started yet, as sendBatch() does, so that its
// outcome finds both handlers in place. With nothing pending, no handler is attached.
Json TrackingService::batchParams(const Future<Json>& request)
{
    if (_pendingEvents.empty())
        return nullptr;

    // Emptying the list right away keeps a second batch from carrying the same events while this
    // one is on its way.
    const auto sent = std::exchange(_pendingEvents, {});
    request.onSuccess([sent] {
        for (const auto& event : sent)
            event->remove();
    });
    // Failed events go behind those tracked in the meantime, so the list is not strictly in order
    // of time; each event carries its own "eventTime".
    request.onError(this, [this, sent] { _pendingEvents.insert(_pendingEvents.end(), sent.begin(), sent.end()); });
    return {
        { "eventData", mapped(sent, &KivModel::_data) },
        { "appId", _appId },
        { "sessionId", textOrNull(_sessionId) },
        { "batchTime", wholeSeconds() },
    };
}

void TrackingService::onConfigured(const Either<Ref<KivMe>>& result)
{
    // A failed configuration gives no player. The user id is then empty, and tracking goes on as
    // for somebody not logged in.
    const auto& me = result.getRight();
    _userId = me ? me->id() : std::string();

    // A restored event is idle. One that this run has tracked is waiting or on its way already.
    auto restored = filtered(Store::instance().getModelsOfType<KivTrackingEvent>(),
        [](const auto& event) { return event->_state == ModelState::STATE_IDLE; });
    // Sorted by time, since the event models are taken from the store and not from a queue. They
    // join behind events that this run has already queued.
    sortBy(restored, [](const auto& event) { return numberAt(event->_data, "eventTime"); });
    _pendingEvents.insert(_pendingEvents.end(), restored.begin(), restored.end());
    continueOrStartVisit();
}

void TrackingService::onDeactivated()
{
    if (_sendsOnDeactivation)
        sendBatch();
    // Taken on every deactivation, whether or not a batch was sent, for continueOrStartVisit() to
    // measure the absence.
    _deactivationTime = wholeSeconds();
}

void TrackingService::continueOrStartVisit()
{
    const auto now = wholeSeconds();
    // Reading the time also clears it, so each absence is judged once. Without a noted absence, a
    // new visit starts even if one is under way.
    const auto leftAt = std::exchange(_deactivationTime, std::nullopt);
    // Having left at second 100, a return at 109 continues the visit and one at 110 starts a new
    // one. The absolute value makes a clock that was set far back end the visit too.
    if (!_sessionId.empty() && leftAt && std::abs(now - *leftAt) < VISIT_TIMEOUT)
        return;
    // Must be set before sessionStart(), whose event passes through ensureVisit(); with an empty
    // id the two would call each other without end.
    _sessionId = _installId + std::to_string(now);
    _events.sessionStart();
    sessionStarted.dispatch(_sessionId);
}

void TrackingService::ensureVisit()
{
    if (_sessionId.empty())
        continueOrStartVisit();
}

void TrackingService::sendBatch()
{
    // Created ahead of the call so that batchParams() can attach its handlers first; bind() then
    // ties it to the real request.
    const TriggerFuture<Json> request;
    if (const Json batch = batchParams(request); !batch.is_null())
        request.bind(KivSDKRequest::call("/tracking/event/batch", batch));
}

}

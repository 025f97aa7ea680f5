#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "kivsdk/services/tracking/KivStandardEvents.h"
#include "platform/Timer.h"

namespace ombrix {

class IStorageManager;
class KivApp;
class KivMe;
class KivTrackingEvent;
class PerformanceMeasureService;
class Stage;

namespace kivsdk {
class ITracker;
}

/// Cuts the app's use into visits and reports events to the shared back-end. An event stays in the store, and so
/// survives a restart, until a batch that carries it has been accepted.
class TrackingService : public Singleton<TrackingService> {
public:
    static constexpr double DEFAULT_BATCH_DELAY = 10'000;

    TrackingService();

    const std::string& installId() const { return _installId; }

    /// Of the current visit; empty between visits.
    const std::string& sessionId() const { return _sessionId; }
    Signal<std::string> sessionStarted;

    /// The event leaves at once while nobody is logged in, and otherwise with the next batch.
    void trackEvent(const std::string& name, Json data = {}, bool forceSend = false);
    KivStandardEvents& events() { return _events; }

    void setBatchTimer(bool isEnabled, double delay = DEFAULT_BATCH_DELAY);
    void setSendBatchOnFocusOut(bool isEnabled) { _sendsOnDeactivation = isEnabled; }

    /// Marks a link as shared by this player from this app.
    std::string addTrackingToURL(const std::string& urlToTrack, const std::string& ref = {}) const;
    Future<std::string> shortenURL(const std::string& urlToShorten);
    Future<std::string> addTrackingAndShortenURL(const std::string& urlToModify, const std::string& ref = {});

    void trackCrossPromo(const std::string& action, const KivApp& app, const std::string& campaignId = {});

    /// For a host that tracks before it configures the library.
    void preInitConfig(const std::string& appId, const std::string& appEnvironment, const std::string& appVersion);

    /// Once in a run. Without `trackingSeconds` it reports at the usual times.
    void startPerformanceMeasureService(Stage* stage, IStorageManager* storageManager,
        std::vector<Ref<kivsdk::ITracker>> trackers, std::vector<int> trackingSeconds = {});

    // Library-internal.

    void sdkConfig(const std::string& appId, const Future<Ref<KivMe>>& configured);

    /// Takes the waiting events out as a batch; null when there are none. They return if `request` fails.
    Json batchParams(const Future<Json>& request);

private:
    void onConfigured(const Either<Ref<KivMe>>& result);
    void onDeactivated();
    void continueOrStartVisit();
    void ensureVisit();
    void sendBatch();

    std::string _appId;
    std::string _installId;
    std::string _userId;
    std::string _sessionId;
    std::optional<std::int64_t> _deactivationTime;
    bool _sendsOnDeactivation = false;
    Timer _batchTimer { DEFAULT_BATCH_DELAY };
    std::vector<Ref<KivTrackingEvent>> _pendingEvents;
    KivStandardEvents _events { *this };
    Ref<PerformanceMeasureService> _performanceMeasures;
};

}

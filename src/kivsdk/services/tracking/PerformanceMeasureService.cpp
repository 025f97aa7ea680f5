/*
 * Samples each frame of the stage and reports averages to the trackers when the set times are
 * reached. The constructor checks its arguments, claims the day in storage and only then hooks up
 * start() and stop() to the app's activation. onFrame() adds to the running totals and calls
 * report(), which removes the time it has served; when none is left, measuring ends for this run.
 */
#include "kivsdk/services/tracking/PerformanceMeasureService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ProcessMemory.h"
#include "platform/display/Stage.h"

#include <fmt/format.h>

#include <cmath>

namespace ombrix {

namespace {

constexpr auto LOG_TITLE = "PerformanceMeasureService";
constexpr auto LAST_DAY_KEY = "PerformanceMeasureService.lastSessionDate";
// In rising order, because only the first remaining time is compared with the elapsed seconds.
constexpr std::array DEFAULT_TRACKING_SECONDS = { 60, 120, 300, 600, 1200, 2400, 3600, 7200 };

/// A frame that takes more milliseconds than this is lagging.
constexpr double LAG_THRESHOLD = 100;
// For example, 104,857,600 bytes give 100.03, which megabytes() rounds to 100.
constexpr double MEGABYTES_PER_BYTE = 9.54e-7;

// Turns milliseconds into minutes, shifts them to local time and counts whole days. With an offset
// of -60, minute 1410 becomes 1470, and 1470 / 1440 rounds down to day 1, although it is still day
// 0 without the shift.
double localDay(double time)
{
    return std::floor((time / 60'000 - Clock::instance().timezoneOffset(time)) / (24 * 60));
}

double megabytes(double bytes)
{
    return std::round(bytes * MEGABYTES_PER_BYTE);
}

}

PerformanceMeasureService::PerformanceMeasureService(Stage* stage, IStorageManager* storageManager,
    std::vector<Ref<kivsdk::ITracker>> trackers, std::vector<int> trackingSeconds)
    : _stage(stage)
    , _trackers(std::move(trackers))
    , _trackingSeconds(std::move(trackingSeconds))
{
    if (_trackingSeconds.empty())
        _trackingSeconds.assign(DEFAULT_TRACKING_SECONDS.begin(), DEFAULT_TRACKING_SECONDS.end());

    // claimToday() must stay the last check, since it writes to storage: a call with a missing
    // argument then does not use up the day.
    if (!stage) {
        KivLogger::error(LOG_TITLE, "stage can't be null");
    } else if (!storageManager) {
        KivLogger::error(LOG_TITLE, "storageManager can't be null");
    } else if (_trackers.empty()) {
        KivLogger::error(LOG_TITLE, "trackers can't be null or empty");
    } else if (!claimToday(*storageManager)) {
        KivLogger::info(LOG_TITLE, "Already tracked performances on this device today. Will track again tomorrow.");
    } else {
        Application::instance().activated.add(this, &PerformanceMeasureService::start);
        Application::instance().deactivated.add(this, &PerformanceMeasureService::stop);
        KivLogger::info(LOG_TITLE,
            fmt::format("Initialized with {} trackers. Will track after {} seconds", _trackers.size(),
                fmt::join(_trackingSeconds, ", ")));
        start();
    }
}

bool PerformanceMeasureService::claimToday(IStorageManager& storage)
{
    const double now = Clock::instance().now();
    // The clamp keeps a negative or absurdly large stored time within a range that localDay() can
    // work with. Only the same day blocks a run; a stored day later than today, as after the clock
    // was set back, does not.
    const double lastTime = std::clamp(numberAt(storage.loadObject(LAST_DAY_KEY), "time"), 0.0, 2 * now);
    if (localDay(lastTime) == localDay(now))
        return false;
    // Written before anything is measured, so a run that ends early still counts as today's.
    storage.storeObject(LAST_DAY_KEY, { { "time", now } });
    return true;
}

void PerformanceMeasureService::start()
{
    if (_trackingSeconds.empty())
        return;
    const int elapsed = _elapsedSeconds.currentCount();
    KivLogger::info(LOG_TITLE, elapsed == 0 ? "Starting" : fmt::format("Resuming at {} seconds", elapsed));
    // Without this, the time spent in the background would count as one huge lagging frame after a
    // resume.
    _frameStart.reset();
    _stage->on(Event::FRAME, this, &PerformanceMeasureService::onFrame);
    _elapsedSeconds.start();
}

void PerformanceMeasureService::stop()
{
    // Also reached on a deactivation after all reports are done, when there is nothing left to
    // stop.
    if (!_elapsedSeconds.isRunning())
        return;
    _stage->off(this);
    _elapsedSeconds.stop();
    KivLogger::info(LOG_TITLE, fmt::format("Stopped at {} seconds", _elapsedSeconds.currentCount()));
}

void PerformanceMeasureService::onFrame()
{
    const double now = Clock::instance().elapsed();
    // The first frame after a start has no predecessor and only sets the starting point.
    if (const auto previous = std::exchange(_frameStart, now)) {
        const double duration = now - *previous;
        ++_totals.frames;
        _totals.duration += duration;
        // A lagging frame counts in full, not just its excess: 250 ms adds 250, while exactly 100
        // ms adds nothing.
        _totals.lagDuration += duration > LAG_THRESHOLD ? duration : 0;
        _totals.latestRuntimeMemory = static_cast<double>(heapMemory());
        _totals.runtimeMemory += _totals.latestRuntimeMemory;
    }
    // The frame count guards the divisions in report(). front() is valid because the handler is
    // removed once the list is empty.
    if (_totals.frames > 0 && _elapsedSeconds.currentCount() >= _trackingSeconds.front())
        report();
}

void PerformanceMeasureService::report()
{
    const int elapsed = _elapsedSeconds.currentCount();
    // The totals run from the beginning, not from the previous report. 1800 frames in 60,000 ms
    // give 30 FPS; 3000 ms of lag in 60 seconds give round(5) / 100 = 0.05, a share of the time.
    Json record = {
        { "averageFPS", std::round(1000 * _totals.frames / _totals.duration) },
        { "relativeLagTime", std::round(100 * _totals.lagDuration / 1000 / elapsed) / 100 },
        { "currentTotalMemoryMB", megabytes(static_cast<double>(privateMemory())) },
        { "currentRuntimeMemoryMB", megabytes(_totals.latestRuntimeMemory) },
        { "averageRuntimeMemoryMB", megabytes(_totals.runtimeMemory / _totals.frames) },
    };
    KivLogger::info(LOG_TITLE,
        fmt::format("Tracking after {} seconds. Measurements: {}", _trackingSeconds.front(), toJsonText(record)));

    record["elapsedSeconds"] = elapsed;
    record["os"] = Kiv::tools().os();
    record["appVersion"] = Kiv::clientVersion();
    record["runtimeVersion"] = runtimeVersion();
    record["device"] = Kiv::tools().deviceModel();
    for (const auto& tracker : _trackers)
        tracker->logEvent("Performance Measure", record);

    // One time is served per call. If the elapsed seconds have passed the next one too, the next
    // frame reports it.
    _trackingSeconds.erase(_trackingSeconds.begin());
    if (!_trackingSeconds.empty())
        return KivLogger::info(
            LOG_TITLE, fmt::format("Remaining tracking times: {} seconds", fmt::join(_trackingSeconds, ", ")));
    KivLogger::info(LOG_TITLE, "All tracking done");
    stop();
}

}

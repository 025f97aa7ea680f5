#pragma once

#include "kivsdk/services/tracking/ITracker.h"
#include "platform/Timer.h"

namespace ombrix {

class IStorageManager;
class Stage;

/// Measures frame rate and memory while the app is in the foreground, in one run a day, and reports at fixed times.
class PerformanceMeasureService : public Owner {
public:
    PerformanceMeasureService(Stage* stage, IStorageManager* storageManager,
        std::vector<Ref<kivsdk::ITracker>> trackers, std::vector<int> trackingSeconds);

private:
    struct Totals {
        int frames = 0;
        double duration = 0;
        double lagDuration = 0;
        double runtimeMemory = 0;
        double latestRuntimeMemory = 0;
    };

    /// False when an earlier run has measured today.
    static bool claimToday(IStorageManager& storage);

    void start();
    void stop();
    void onFrame();
    void report();

    Stage* _stage;
    std::vector<Ref<kivsdk::ITracker>> _trackers;
    std::vector<int> _trackingSeconds;
    Timer _elapsedSeconds { 1000 };
    std::optional<double> _frameStart;
    Totals _totals;
};

}

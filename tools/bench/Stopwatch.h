#pragma once

#include <chrono>

namespace ombrix::bench {

/// Real time, whatever clock the app runs on.
class Stopwatch {
public:
    /// Milliseconds since it was made.
    double elapsed() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

}

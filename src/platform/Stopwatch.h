#pragma once

#include <chrono>

namespace ombrix {

/// Real time, whatever clock the app runs on.
class Stopwatch {
public:
    /// Milliseconds since it was made.
    double elapsed() const { return std::chrono::duration<double, std::milli>(Steady::now() - _start).count(); }

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point _start = Steady::now();
};

}

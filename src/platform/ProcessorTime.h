#pragma once

namespace ombrix {

/// The processor time that all of this process's threads spend, whatever clock the app runs on. A thread that waits
/// spends none, so work shared out among threads costs what they spend on it together.
class ProcessorTime {
public:
    /// Milliseconds since it was made.
    double elapsed() const { return now() - _start; }

    /// Milliseconds since the process began.
    static double now();

private:
    double _start = now();
};

}

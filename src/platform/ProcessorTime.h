#pragma once

namespace ombrix {

/// The processor time that all of this process's threads spend, or the thread that reads it alone, whatever clock the
/// app runs on. A thread that waits spends none, so work shared out among threads costs what they spend on it together.
class ProcessorTime {
public:
    enum class Spender {
        Process,
        /// The thread that reads it: work timed where it runs, apart from what other threads do meanwhile.
        ThisThread,
    };

    explicit ProcessorTime(Spender spender = Spender::Process)
        : _spender(spender)
        , _start(now(spender))
    {
    }

    /// Milliseconds since it was made.
    double elapsed() const { return now(_spender) - _start; }

    /// Milliseconds since the process, or the thread, began.
    static double now(Spender spender = Spender::Process);

private:
    Spender _spender;
    double _start;
};

}

#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace ombrix {

/// A thread of its own for work that its caller waits for: one piece at a time, each run as if the caller ran it, but
/// on another core, whose caches it fills instead of the caller's. An exception that the work throws reaches the
/// caller.
class HandOff {
public:
    HandOff();
    ~HandOff();

    HandOff(const HandOff&) = delete;
    HandOff& operator=(const HandOff&) = delete;

    void run(const std::function<void()>& work);
    /// Runs the work on that hand-off, or on this thread where there is none.
    static void runOn(HandOff* handOff, const std::function<void()>& work);

    /// Whether this is the thread that runs the work.
    bool isCurrent() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    void loop();

    std::mutex _mutex;
    std::condition_variable _changed;
    const std::function<void()>* _work = nullptr;
    std::exception_ptr _error;
    bool _isEnding = false;
    std::thread _thread;
};

}

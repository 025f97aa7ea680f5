#pragma once

#include "base/Scope.h"
#include "base/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace ombrix {

/// Runs everything that happens later, one turn at a time, on the app's only thread and by the installed Clock.
class EventLoop : public Singleton<EventLoop> {
public:
    using Task = std::function<void()>;

    /// Names a scheduled task: when it is due, and its place among those due together.
    using Ticket = std::pair<double, std::uint64_t>;

    EventLoop();
    ~EventLoop() override;

    /// Runs the task on a later turn. Code with an owner uses callLater() instead.
    Ticket post(Task task);

    /// Runs the task once Clock::elapsed() has reached `time`, and never inside this call.
    Ticket postAt(double time, Task task);
    void cancel(Ticket ticket);

    /// What work off the main thread is for. A picture that a frame shows belongs to what that frame costs, wherever
    /// it is made; other work, such as reading, writing or decoding, goes on beside the frames.
    enum class Purpose { Other, Picture };

    /// Runs `work` off the main thread, then `done` on a turn of the loop. `work` must touch nothing of the app's. All
    /// work given is done before the loop ends, though its `done` may not be. On a virtual clock the work takes no
    /// time.
    void runInBackground(Task work, Task done, Purpose purpose = Purpose::Other);
    /// The processor milliseconds that background work other than pictures has taken on virtual clocks, in all of this
    /// process's loops: those of every thread while it ran, as the app's thread waits for it there.
    static double inlineWorkTime();
    /// From now on, background work on virtual clocks runs on a thread of its own while the app's thread waits for it:
    /// the same events in the same order, but the work no longer passes through the caches of the app's core.
    static void runInlineWorkApart();

    /// Keeps an object alive until the current turn is over.
    void keepUntilTurnEnds(Ref<const void> object);

    /// Makes a turn of something that arrives from outside the loop, such as a touch.
    void runTurn(const Task& task);

    /// Runs the tasks that are due now; what they post waits for the next call.
    void runDue();

    /// Lets that much time pass, running each task when it is due. runFor(0) settles whatever needs no time.
    void runFor(double milliseconds);

    /// Like runFor(), but stops as soon as the condition holds. Returns whether it does.
    bool runUntil(const std::function<bool()>& condition, double milliseconds);

    /// When the next task is due; nothing while the loop can sleep.
    std::optional<double> nextDueTime() const;

    /// For a host loop that calls runDue(): `wakeUp` is called, from any thread, when there is new work.
    void setWakeUp(Task wakeUp);

    /// The message of an exception that ended a turn. Without a listener the exception goes on to the loop's caller.
    Signal<std::string> uncaughtError;

private:
    class Worker;

    void scopeWillEnd() override;
    void collectBackgroundResults();
    void runFirstTask();

    std::map<Ticket, Task> _tasks;
    std::uint64_t _nextSequence = 1;
    std::vector<Ref<const void>> _keptForTurn;
    int _turnDepth = 0;
    Task _wakeUp;
    std::unique_ptr<Worker> _worker;
};

}

/*
 * Tasks sit in a map ordered by due time, then by sequence number, so the first entry is the next
 * to run. runDue() and runUntil() take entries from it and pass them through runTurn(), which
 * deals with errors and releases kept objects. On a real clock, background work goes to one worker
 * thread, and its completions become ordinary posts when the loop next collects them. On a virtual
 * clock, the work finishes inside the call and only its completion is posted.
 */
#include "platform/EventLoop.h"

#include "base/HandOff.h"
#include "platform/Clock.h"
#include "platform/ProcessorTime.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ombrix {

/// The one background thread. Jobs run in the order given, and all of them before it ends: some of them save files.
class EventLoop::Worker {
public:
    void setWakeUp(Task wakeUp)
    {
        const std::scoped_lock lock(_mutex);
        _wakeUp = std::move(wakeUp);
    }

    void add(Task work, Task done)
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(work));
        _completions.push_back(std::move(done));
        _hasWork.notify_one();
    }

    std::vector<Task> takeCompletions()
    {
        const std::scoped_lock lock(_mutex);
        std::vector<Task> ready;
        // Jobs finish in the order given, so the first _finishedCount completions are the ready
        // ones: with three added and two finished, the third stays.
        for (; _finishedCount > 0; --_finishedCount) {
            ready.push_back(std::move(_completions.front()));
            _completions.pop_front();
        }
        return ready;
    }

private:
    void run(const std::stop_token& stop)
    {
        std::unique_lock lock(_mutex);
        // After a stop request the wait still returns true while jobs remain, so the queue drains
        // before the thread ends.
        while (_hasWork.wait(lock, stop, [this] { return !_waiting.empty(); })) {
            auto work = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            // Destroys what the job captured before it counts as finished, and outside the lock.
            std::exchange(work, nullptr)();
            lock.lock();
            ++_finishedCount;
            // Called under the mutex, so once setWakeUp() returns, the previous function is no
            // longer in use. It must not call back into this worker, which would deadlock.
            if (_wakeUp)
                _wakeUp();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<Task> _waiting;
    std::deque<Task> _completions;
    int _finishedCount = 0;
    Task _wakeUp;
    // Declared last, so it starts after the members it uses exist and is joined before they are
    // destroyed.
    std::jthread _thread { [this](const std::stop_token& stop) { run(stop); } };
};

namespace {

double inlineWorkTotal = 0;
/// Set, background work on a virtual clock runs on it.
std::unique_ptr<HandOff> inlineWorker;

}

EventLoop::EventLoop() = default;
EventLoop::~EventLoop() = default;

EventLoop::Ticket EventLoop::post(Task task)
{
    return postAt(Clock::instance().elapsed(), std::move(task));
}

EventLoop::Ticket EventLoop::postAt(double time, Task task)
{
    const Ticket ticket { time, _nextSequence++ };
    const auto entry = _tasks.emplace(ticket, std::move(task)).first;
    // Only a new first task shortens the host's sleep: with one due at 100, another at 150 needs
    // no wake-up.
    if (_wakeUp && entry == _tasks.begin())
        _wakeUp();
    return ticket;
}

void EventLoop::cancel(Ticket ticket)
{
    // Taken out before it is destroyed, since what it captured may cancel others.
    const auto cancelled = _tasks.extract(ticket);
}

void EventLoop::runInBackground(Task work, Task done, Purpose purpose)
{
    if (Clock::instance().isVirtual()) {
        double spent = 0;
        // Timed by the thread that works, on its own clock: the art's thread may draw meanwhile, and what it spends
        // belongs to the frames.
        HandOff::runOn(inlineWorker.get(), [&] {
            const ProcessorTime watch(ProcessorTime::Spender::ThisThread);
            work();
            spent = watch.elapsed();
        });
        if (purpose == Purpose::Other)
            inlineWorkTotal += spent;
        post(std::move(done));
        return;
    }
    if (!_worker) {
        _worker = std::make_unique<Worker>();
        _worker->setWakeUp(_wakeUp);
    }
    _worker->add(std::move(work), std::move(done));
}

void EventLoop::runInlineWorkApart()
{
    if (!inlineWorker)
        inlineWorker = std::make_unique<HandOff>();
}

double EventLoop::inlineWorkTime()
{
    return inlineWorkTotal;
}

void EventLoop::keepUntilTurnEnds(Ref<const void> object)
{
    _keptForTurn.push_back(std::move(object));
}

void EventLoop::runTurn(const Task& task)
{
    const auto endTurn = [this] {
        // Turns can nest; only the outermost releases the kept objects.
        if (--_turnDepth > 0)
            return;
        // Destroying an object may keep another, so this repeats until none is left.
        while (!_keptForTurn.empty())
            std::exchange(_keptForTurn, {});
    };

    ++_turnDepth;
    try {
        task();
    } catch (const std::exception& error) {
        if (!uncaughtError.hasListeners()) {
            endTurn();
            throw;
        }
        uncaughtError.dispatch(error.what());
    }
    endTurn();
}

void EventLoop::runDue()
{
    // Collected before firstLater is read, so these completions can still run in this call.
    collectBackgroundResults();
    const double now = Clock::instance().elapsed();
    // If the next number is 8, tasks up to 7 may run, and one they post waits.
    const auto firstLater = _nextSequence;
    while (!_tasks.empty() && _tasks.begin()->first.first <= now && _tasks.begin()->first.second < firstLater)
        runFirstTask();
}

void EventLoop::runFor(double milliseconds)
{
    runUntil([] { return false; }, milliseconds);
}

bool EventLoop::runUntil(const std::function<bool()>& condition, double milliseconds)
{
    auto& clock = Clock::instance();
    const double end = clock.elapsed() + milliseconds;
    while (!condition()) {
        collectBackgroundResults();
        const auto due = nextDueTime();
        // With the end at 100, tasks due at 40 and 100 run, including newly posted ones; one due
        // at 101 stays.
        if (!due || *due > end) {
            clock.waitUntil(end);
            return condition();
        }
        clock.waitUntil(*due);
        runFirstTask();
    }
    return true;
}

std::optional<double> EventLoop::nextDueTime() const
{
    return _tasks.empty() ? std::nullopt : std::optional(_tasks.begin()->first.first);
}

void EventLoop::setWakeUp(Task wakeUp)
{
    _wakeUp = std::move(wakeUp);
    if (_worker)
        _worker->setWakeUp(_wakeUp);
}

void EventLoop::scopeWillEnd()
{
    // Cleared first, so the host is not woken while the worker finishes its remaining jobs in
    // reset(). Completions not yet collected are dropped uncalled.
    setWakeUp(nullptr);
    _worker.reset();
    // Destroying a task's captures may post or keep something new, hence the loop.
    while (!_tasks.empty() || !_keptForTurn.empty()) {
        std::exchange(_tasks, {});
        std::exchange(_keptForTurn, {});
    }
}

void EventLoop::collectBackgroundResults()
{
    if (!_worker)
        return;
    for (auto& done : _worker->takeCompletions())
        post(std::move(done));
}

void EventLoop::runFirstTask()
{
    // Out of the map before it runs, so cancelling its own ticket cannot destroy it midway.
    const auto task = _tasks.extract(_tasks.begin());
    runTurn(task.mapped());
}

}

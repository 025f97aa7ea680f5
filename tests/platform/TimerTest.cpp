/*
 * Checks repeating timers, delayed calls, pausable timers and the event loop beneath them on a
 * clock that the tests move. Waiting through wait() runs what falls due on the way, while the
 * clock's own waitUntil() lets time pass without a turn of the loop, which serves as a stall.
 */
#include "platform/Timer.h"

#include "platform/FutureTimer.h"
#include "support/PlatformTest.h"

namespace ombrix {
namespace {

using TimerTest = PlatformTest;

TEST_F(TimerTest, CountsItsTicksAndCatchesUpAfterAStall)
{
    std::vector<double> times;
    Timer timer(100, 4);
    timer.tick.add(this, [&] { times.push_back(clock().elapsed()); });
    timer.completed.add(this, [&] { times.push_back(-1); });
    timer.start();

    clock().waitUntil(250);
    wait(1000);
    // The ticks due at 100 and 200 both come at 250, after the stall. The next two keep to 300 and
    // 400, so the delay is not carried on, and -1 marks the completion after the fourth.
    EXPECT_THAT(times, testing::ElementsAre(250, 250, 300, 400, -1));
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(TimerTest, CanBeDestroyedByItsOwnTick)
{
    // With a single repeat, the timer is destroyed in its last tick, just before its completion
    // would be told.
    for (const int repeatCount : { 0, 1 }) {
        int ticks = 0;
        auto timer = std::make_unique<Timer>(0, repeatCount);
        timer->tick.add(this, [&] { ++ticks, timer.reset(); });
        timer->start();
        // A delay of 0 still means a later turn, not a call from within start().
        EXPECT_EQ(ticks, 0);
        wait(100);
        EXPECT_EQ(ticks, 1);
    }
}

TEST_F(TimerTest, ADelayedCallEndsWithItsOwnerOrWhenCancelled)
{
    std::string calls;
    // The owner is a temporary and gone by the end of this statement, before the call is due.
    callLater(make<Owner>().get(), 0, [&] { calls += "orphan "; });
    callLater(this, 0, [&] { calls += "cancelled "; }).cancel();
    callLater(this, 0, [&] { calls += "called"; });
    EXPECT_EQ(calls, "");
    settle();
    EXPECT_EQ(calls, "called");
    // The dropped calls leave nothing in the queue that would wake the loop.
    EXPECT_FALSE(EventLoop::instance().nextDueTime());
}

TEST_F(TimerTest, APausedFutureTimerResumesWithTheTimeThatWasLeft)
{
    const auto timer = FutureTimer::delay(100);
    wait(60);
    timer.pause();
    // Stopping a paused timer must not lose the rest: 60 of the 100 are over, the 500 do not
    // count, and the timer ends 40 after it starts again.
    timer.stop();
    wait(500);
    timer.start();
    wait(39);
    EXPECT_FALSE(timer.isComplete());
    wait(1);
    EXPECT_TRUE(timer.hasSucceeded());

    const auto overdue = FutureTimer::delay(10);
    // The time is up but the loop has had no turn, so pause() finds the timer overdue and
    // completes it.
    clock().waitUntil(clock().elapsed() + 10);
    overdue.pause();
    EXPECT_TRUE(overdue.hasSucceeded());
}

TEST_F(TimerTest, AnErrorEndsOnlyItsOwnTurnWhenSomebodyListens)
{
    std::string seen;
    auto& loop = EventLoop::instance();
    loop.uncaughtError.add(this, [&](const std::string& message) { seen += message; });
    // The error is passed to the listener, and the call posted after it still runs.
    loop.post([] { throw std::runtime_error("broken, "); });
    loop.post([&] { seen += "next"; });
    settle();
    EXPECT_EQ(seen, "broken, next");
}

}
}

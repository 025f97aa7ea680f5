/*
 * Looks at files while their saves are still waiting, and again once they are done. The fixture
 * blocks the loop's background thread with a gate, so a test can compare what the files functions
 * answer with what is really on disk. Opening the gate lets the queued work run; after that a test
 * either settles the loop or ends it.
 */
#include "platform/Files.h"

#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <semaphore>

namespace ombrix {
namespace {

/// A loop on the real clock, whose background thread the test holds up until it lets go.
class SavingTest : public testing::Test {
protected:
    SavingTest()
    {
        _scope->install<SystemClock>();
        _scope->install<EventLoop>();
        // The first job holds the thread, so everything saved afterwards queues behind it. The job
        // has its own copy of the shared future.
        EventLoop::instance().runInBackground([opened = _opened] { opened.wait(); }, [] {});
    }

    // The loop finishes its work before it ends, so it would wait for ever behind a closed gate.
    ~SavingTest() override { letGo(); }

    void letGo()
    {
        // A promise can be fulfilled only once and throws the second time, and the destructor
        // calls this again after a test has.
        if (!std::exchange(_isLetGo, true))
            _gate.set_value();
    }

    /// Until the background thread has done all that it was given, and the loop has had its answers.
    void settle()
    {
        letGo();
        auto& loop = EventLoop::instance();
        // The semaphore counts, so a wake-up that comes before acquire() is not lost.
        std::counting_semaphore<> woken(0);
        loop.setWakeUp([&] { woken.release(); });
        bool isSettled = false;
        // An empty job, queued last: when its answer arrives, those of the jobs before it have
        // been given.
        loop.runInBackground([] {}, [&] { isSettled = true; });
        while (!isSettled) {
            woken.acquire();
            loop.runDue();
        }
        // The callback refers to the local semaphore and must not outlive it.
        loop.setWakeUp(nullptr);
    }

    void endLoop() { _scope.reset(); }

    // Reads past the files functions, which would answer with a value that is still waiting to be
    // saved.
    static std::optional<std::string> onDisk(const std::filesystem::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        if (!stream)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }

    TemporaryDirectory folder;

private:
    std::promise<void> _gate;
    std::shared_future<void> _opened = _gate.get_future().share();
    bool _isLetGo = false;
    // Declared last, so that it is destroyed first, while the gate and the folder still exist.
    std::unique_ptr<Scope> _scope = std::make_unique<Scope>();
};

TEST_F(SavingTest, ReadsAsTheLastSaveWillLeaveTheFileAndWritesItBeforeTheLoopEnds)
{
    const auto kept = folder.path() / "profile" / "kept.json";
    const auto dropped = folder.path() / "dropped.json";
    ASSERT_TRUE(files::write(dropped, "old"));

    files::save(kept, "first", [] { FAIL(); });
    files::save(kept, "second", [] { FAIL(); });
    files::save(dropped, "new", [] { FAIL(); });
    // Removing succeeds at once, though the old file stays on disk until the thread gets to it.
    EXPECT_TRUE(files::remove(dropped));

    EXPECT_EQ(files::read(kept), "second");
    EXPECT_TRUE(files::exists(kept));
    EXPECT_EQ(files::read(dropped), std::nullopt);
    EXPECT_FALSE(files::exists(dropped));
    EXPECT_EQ(onDisk(kept), std::nullopt);
    EXPECT_EQ(onDisk(dropped), "old");

    letGo();
    endLoop();
    EXPECT_EQ(onDisk(kept), "second");
    EXPECT_EQ(onDisk(dropped), std::nullopt);
    // With the loop gone there is nothing waiting any more, so this is read from the disk.
    EXPECT_EQ(files::read(kept), "second");
}

TEST_F(SavingTest, TellsOfASaveThatFailsOnALaterTurnAndThenReadsTheFileAsItIs)
{
    const auto inFile = folder.path() / "plain" / "value.json";
    // A plain file stands where the save needs a folder, so the save must fail.
    ASSERT_TRUE(files::write(folder.path() / "plain", "a file, not a folder"));

    int failures = 0;
    files::save(inFile, "value", [&] { ++failures; });
    // Until the failure is known, the waiting value is the answer; afterwards there is none.
    EXPECT_EQ(files::read(inFile), "value");
    settle();

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(files::read(inFile), std::nullopt);
    EXPECT_FALSE(files::exists(inFile));
}

}
}

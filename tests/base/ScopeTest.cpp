#include "base/Scope.h"

#include <gtest/gtest.h>

#include <semaphore>
#include <thread>

namespace ombrix {
namespace {

std::vector<std::string> ended;

class Counter : public Singleton<Counter> {
public:
    int count = 0;
    ~Counter() override { ended.push_back("counter"); }
};

/// Asks for the counter as it ends.
class Latecomer : public Singleton<Latecomer> {
public:
    ~Latecomer() override
    {
        ++Counter::instance().count;
        ended.push_back("latecomer");
    }
};

class Abstract : public Singleton<Abstract> {
public:
    virtual int answer() const = 0;
};

class Concrete final : public Abstract {
public:
    int answer() const override { return 42; }
};

TEST(Scope, OwnsOneInstanceOfEachSingletonUntilItEnds)
{
    ended.clear();
    {
        Scope scope;
        EXPECT_FALSE(Counter::hasInstance());
        Counter::instance().count = 3;
        EXPECT_TRUE(Counter::hasInstance());
        EXPECT_EQ(Counter::instance().count, 3);
        EXPECT_THROW(Counter(), std::logic_error);

        EXPECT_THROW(Abstract::instance(), std::logic_error);
        scope.install<Concrete>();
        EXPECT_EQ(Abstract::instance().answer(), 42);
    }
    EXPECT_EQ(ended, std::vector<std::string> { "counter" });
    EXPECT_FALSE(Counter::hasInstance());

    // A new run begins afresh.
    Scope scope;
    EXPECT_EQ(Counter::instance().count, 0);
    EXPECT_FALSE(Abstract::hasInstance());
}

/// A thread that stays from run to run, asking for the counter when it is told to: -1 where there is no run.
class Asker {
public:
    Asker()
        : _thread([this] {
            for (_ask.acquire(); !_isDone; _ask.acquire()) {
                try {
                    _count = Counter::instance().count;
                } catch (const std::logic_error&) {
                    _count = -1;
                }
                _answered.release();
            }
        })
    {
    }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;
    ~Asker()
    {
        _isDone = true;
        _ask.release();
        _thread.join();
    }

    int count()
    {
        _ask.release();
        _answered.acquire();
        return _count;
    }

private:
    std::binary_semaphore _ask { 0 };
    std::binary_semaphore _answered { 0 };
    bool _isDone = false;
    int _count = -1;
    std::thread _thread;
};

TEST(Scope, GivesEachThreadTheSingletonOfTheRunThatIsUnderway)
{
    Asker asker;
    {
        Scope scope;
        Counter::instance().count = 3;
        EXPECT_EQ(asker.count(), 3);
        scope.install<Concrete>();
        EXPECT_EQ(asker.count(), 3);
    }
    // What the thread was given last has gone, though the next run's counter may lie where it did.
    EXPECT_EQ(asker.count(), -1);
    Scope scope;
    Counter::instance().count = 5;
    EXPECT_EQ(asker.count(), 5);
}

TEST(Scope, GivesASingletonThatHasEndedAnewToALaterOneThatEnds)
{
    ended.clear();
    {
        Scope scope;
        Counter::instance();
        Latecomer::instance();
    }
    // The latecomer ends first, being the younger; the counter that it asks for is still the first one.
    EXPECT_EQ(ended, (std::vector<std::string> { "latecomer", "counter" }));

    ended.clear();
    {
        Scope scope;
        Latecomer::instance();
        Counter::instance();
    }
    // Here the counter is the younger and ends first: the latecomer gets a new one, which ends in turn.
    EXPECT_EQ(ended, (std::vector<std::string> { "counter", "latecomer", "counter" }));
}

}
}

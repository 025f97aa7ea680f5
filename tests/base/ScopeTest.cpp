#include "base/Scope.h"

#include <gtest/gtest.h>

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

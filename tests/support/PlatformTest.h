#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ombrix {

/// An app's run on a phone that the test owns: virtual time, seeded chance, a profile in a temporary folder and a
/// recorded log. It is an Owner, so a test listens with `signal.add(this, ...)`.
class PlatformTest : public testing::Test, public Owner {
public:
    /// Wednesday 10 June 2026, noon UTC.
    static constexpr double START_TIME = 1'781'092'800'000;

    static DeviceFacts iphone();
    static DeviceFacts android();

protected:
    void SetUp() override { restart(); }
    void TearDown() override;

    /// Fills each new Scope. A fixture that needs more calls this first.
    virtual void installServices(Scope& scope);

    /// Ends the run and begins another. Files stay, and the calendar goes on.
    void restart();

    /// Restarts as that profile: another player's phone.
    void switchProfile(std::string name);

    VirtualClock& clock() { return static_cast<VirtualClock&>(Clock::instance()); }

    /// Lets virtual time pass.
    void wait(double milliseconds) { EventLoop::instance().runFor(milliseconds); }

    /// Runs whatever needs no time.
    void settle() { wait(0); }

    /// Lets time pass until the condition holds; false if two virtual minutes are not enough.
    bool waitUntil(const std::function<bool()>& condition);

    /// The value that the future succeeds with. Anything else ends the test.
    template<class T>
    T await(const Future<T>& future)
    {
        if (!waitUntil([&] { return future.isComplete(); }) || future.hasFailed())
            throw std::runtime_error(
                future.hasFailed() ? "The future failed: " + future.result().getLeft().code() : NEVER_COMPLETED);
        return future.result().getRight();
    }

    /// The error that the future fails with. Anything else ends the test.
    template<class T>
    Error awaitError(const Future<T>& future)
    {
        if (!waitUntil([&] { return future.isComplete(); }) || future.hasSucceeded())
            throw std::runtime_error(future.hasSucceeded() ? "The future succeeded" : NEVER_COMPLETED);
        return future.result().getLeft();
    }

    /// How many log lines so far contain the text.
    int countLogged(std::string_view text) const;

    TemporaryDirectory directory;

    /// Takes effect at the next restart().
    DeviceFacts device = iphone();
    std::vector<std::string> log;

private:
    static constexpr auto NEVER_COMPLETED = "The future never completed";

    std::string _profile = "player";
    std::uint64_t _runCount = 0;
    double _calendarTime = START_TIME;
    std::optional<Scope> _scope;
};

void PrintTo(const Error& error, std::ostream* out);

}

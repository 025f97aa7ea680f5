/*
 * Keeps one simulated app run in a Scope and replaces it at each restart, while the fixture itself
 * carries the files, log, calendar time and run count across runs. Waiting drives the event loop
 * in virtual time.
 */
#include "support/PlatformTest.h"

#include "base/Text.h"
#include "platform/DebugOutput.h"
#include "platform/Random.h"

#include <iostream>

namespace ombrix {

namespace {

constexpr double LONGEST_WAIT = 120'000;
constexpr std::size_t LOG_LINES_SHOWN = 15;
constexpr std::size_t LOG_LINE_WIDTH = 300;

}

DeviceFacts PlatformTest::iphone()
{
    return { "Ombrix iOS", "iPhone OS 8.1.2 iPhone6,1", "iPhone6,1", 640, 1136, 326, "en", "en-US" };
}

DeviceFacts PlatformTest::android()
{
    return { "Android Linux", "Linux 3.4.0", "Ombrix Phone", 640, 1136, 320, "en", "en-US" };
}

void PlatformTest::TearDown()
{
    _scope.reset();
    if (HasFailure()) {
        // The smaller count keeps last() within bounds: 4 lines are all shown, while of 40 only
        // the final 15 are.
        for (const auto& line : std::span(log).last(std::min(log.size(), LOG_LINES_SHOWN)))
            std::cout << "log: " << line.substr(0, LOG_LINE_WIDTH) << '\n';
    }
}

void PlatformTest::installServices(Scope& scope)
{
    scope.install<VirtualClock>(_calendarTime);
    // Seeds count up from 1, so runs within a test differ but repeat identically the next time.
    scope.install<Random>(++_runCount);
    scope.install<Device>(device, directory.path() / _profile);
    scope.install<EventLoop>();
    DebugOutput::instance().lineWritten.add(this, [this](const std::string& line) { log.push_back(line); });
}

void PlatformTest::restart()
{
    // The time must be read before emplace() destroys the old Scope and its clock. The first call
    // has no Scope and keeps START_TIME.
    if (_scope)
        _calendarTime = clock().now();
    installServices(_scope.emplace());
}

void PlatformTest::switchProfile(std::string name)
{
    _profile = std::move(name);
    restart();
}

bool PlatformTest::waitUntil(const std::function<bool()>& condition)
{
    return EventLoop::instance().runUntil(condition, LONGEST_WAIT);
}

int PlatformTest::countLogged(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(log, [&](const std::string& line) { return contains(line, text); }));
}

// GoogleTest finds this by its name and namespace when it prints an Error in a failed expectation.
void PrintTo(const Error& error, std::ostream* out)
{
    *out << "Error(\"" << error.code() << "\")";
}

}

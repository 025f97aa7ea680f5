#pragma once

#include "platform/Bridge.h"
#include "platform/Extensions.h"
#include "support/GameTest.h"

#include <deque>
#include <set>

namespace ombrix {

/// The far side of an extension, which does only what the test says.
class ScriptedExtension {
public:
    explicit ScriptedExtension(std::set<std::string> queries)
        : _queries(std::move(queries))
    {
    }

    Ref<ExtensionContext> createContext(const std::string& contextType);

    /// The calls since the last time, each as its function and its arguments without the ticket: `setBadgeNb[3]`.
    /// The end of a context is "dispose".
    std::vector<std::string> takeCalls() { return std::exchange(_calls, {}); }

    /// Sends a status from the youngest context, and lets it arrive.
    void send(const std::string& code, const std::string& level = {});

    /// Answers the oldest open query.
    void answer(const Json& value) { answerText(toJsonText(value)); }
    void answerText(const std::string& level);

    /// What each function returns.
    Json results;
    /// Of the youngest context.
    std::string contextType;

private:
    class Context;

    Json receive(const std::string& function, Json arguments);

    std::set<std::string> _queries;
    std::vector<std::string> _calls;
    std::deque<int> _tickets;
    WeakRef<Context> _context;
};

/// The game on a phone that has only the extensions which the test scripts.
class DeviceServiceTest : public GameTest {
protected:
    void installServices(Scope& scope) override;

    /// Provides the extension from now on, across restarts too.
    ScriptedExtension& script(const char* id, std::set<std::string> queries = {});

    void restartOn(DeviceFacts facts);

    /// Whether any of the profile's files holds the text as it is.
    static bool isOnDisk(const std::string& text);

private:
    std::map<std::string, ScriptedExtension> _extensions;
};

/// The same on "iOS" and on "Android": `INSTANTIATE_TEST_SUITE_P(Phones, Suite, BOTH_PHONES)`.
class BothPhonesTest : public DeviceServiceTest, public testing::WithParamInterface<std::string> {
protected:
    BothPhonesTest() { device = isAndroid() ? android() : iphone(); }

    static bool isAndroid() { return GetParam() == "Android"; }
};

inline const auto BOTH_PHONES = testing::Values("iOS", "Android");

}

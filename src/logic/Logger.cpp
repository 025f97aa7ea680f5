/*
 * Writes log lines with a level prefix to the debug output, and turns uncaught errors into tracker
 * events. An error report gathers what is known of the device, player and app, then is queued and
 * flushed in the same call.
 */
#include "logic/Logger.h"

#include "kivsdk/constants/KivSdkConstants.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/Game.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"

#include <fmt/format.h>

#include <cmath>

namespace ombrix {

void Logger::log(Level level, std::string_view title, std::string_view details)
{
    static constexpr std::array<std::string_view, ERROR + 1> PREFIXES = { "[Info] - ", "", "[Warn] - ", "[Error] - " };
    // MILESTONE has no prefix, so such a message is logged as a warning with its title as the
    // details. The nested call ends there, because WARN has a prefix.
    if (PREFIXES[level].empty())
        return warn("Wrong Log message", title);
    DebugOutput::write(fmt::format("{}{}{}{}", PREFIXES[level], title, details.empty() ? "" : " - ", details));
}

void Logger::uncaughtError(const UncaughtError& error, const IDeviceCapabilities* capabilities)
{
    const auto& clock = Clock::instance();
    Json fields = {
        { "errorID", std::to_string(error.id) },
        { "errorMessage", error.message },
        { "stackTrace", textOrNull(error.stackTrace.value_or("")) },
    };
    const auto addIfKnown = [&](const char* name, const std::string& text) {
        if (!text.empty())
            fields[name] = text;
    };
    if (capabilities) {
        addIfKnown("deviceModel", capabilities->getDeviceModel());
        addIfKnown("osVersion", capabilities->getOSVersion());
    }
    fields["timeElapsed"] = std::round(clock.elapsed() / 1000);
    fields["kivApiVersion"] = KivSdkConstants::API_VERSION;
    // An error can come before there is a player, and the report then carries no "userId".
    if (const auto me = Kiv::me())
        fields["userId"] = me->id();
    addIfKnown("appVersion", Kiv::clientVersion());

    // The tracker needs no setup(), so errors during start-up can be reported too.
    auto& tracker = Game::instance().tracker();
    tracker.queueEvent("Uncaught Error", fields, clock.nowInSeconds());
    tracker.flushEventQueue();
}

}

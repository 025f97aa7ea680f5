/*
 * Logs each call with its time in whole seconds and answers null.
 */
#include "phone/extensions/AnalyticsExtension.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Extensions.h"

#include <fstream>

namespace ombrix {

Json AnalyticsExtension::handleCall(const std::string& function, const Json& arguments)
{
    Json line = { { "time", std::floor(Clock::instance().nowInSeconds()) }, { "call", function } };
    if (function != extension::analytics::START_SESSION)
        line["arguments"] = arguments;
    // The temporary stream closes at the end of this statement, so the line is flushed before the
    // call returns.
    std::ofstream(Device::instance().profileDirectory() / "analytics.jsonl", std::ios::app) << toJsonText(line) << '\n';
    return nullptr;
}

}

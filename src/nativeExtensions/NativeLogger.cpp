/*
 * Turns a level, a tag and values into one log entry, for the native extension or for the debug
 * output.
 */
#include "nativeExtensions/NativeLogger.h"

#include "base/Text.h"
#include "nativeExtensions/NativeExtension.h"
#include "platform/DebugOutput.h"
#include "platform/Extensions.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

constexpr auto SEPARATOR = " - ";

}

void NativeLogger::write(Level level, const std::string& tag, const Values& values)
{
    _extension.call(extension::capabilities::TRACE_LOG, level.priority, tag, join(values, SEPARATOR));
}

void DefaultLogger::write(Level level, const std::string& tag, const Values& values)
{
    // A warning tagged Net with the values a and b gives "[NativeLogger][Warn][Net]: a - b";
    // without values the colon goes too.
    const auto details = values.empty() ? "" : ": " + join(values, SEPARATOR);
    DebugOutput::write(fmt::format("[NativeLogger]{}[{}]{}", level.label, tag, details));
}

}

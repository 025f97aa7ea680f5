/*
 * Builds one text from prefix, title and details and sends it to the debug output.
 */
#include "kivsdk/utils/KivLogger.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "platform/DebugOutput.h"

#include <fmt/format.h>

namespace ombrix {

void KivLogger::write(std::string_view prefix, std::string_view title, std::initializer_list<LogDetail> details)
{
    const auto rest = join(mapped(details, &LogDetail::text), " - ");
    // With nothing to add, the text ends at the title, without a dangling dash.
    DebugOutput::write(fmt::format("{}{}{}{}", prefix, title, rest.empty() ? "" : " - ", rest));
}

}

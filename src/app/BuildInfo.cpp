/*
 * Derives a build's settings from its app descriptor: the file name decides between premium and
 * free, the entitlements name the audience, and the audience picks the back-ends.
 */
#include "app/BuildInfo.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "platform/AppDescriptor.h"

namespace ombrix {

namespace {

constexpr std::string_view PRODUCTION = "prod";

std::string_view audienceOf(const AppDescriptor& descriptor)
{
    // The entitlements are markup, so a word at their very start is not one of their values.
    const auto names
        = [&](std::string_view word) { return descriptor.entitlements.find(word, 1) != std::string::npos; };
    // This word is looked for first, so it wins when both occur.
    if (names("development"))
        return "dev";
    return names("inhouse") ? "inhouse" : PRODUCTION;
}

}

BuildInfo BuildInfo::of(const AppDescriptor& descriptor)
{
    const bool isPremium = contains(descriptor.filename, "Plus");
    const auto audience = audienceOf(descriptor);
    // "Plus" in the file name and "inhouse" in the entitlements give "premium_inhouse" on the
    // stage back-ends.
    return {
        .isPremium = isPremium,
        .kind = fmt::format("{}{}", isPremium ? "premium_" : "free_", audience),
        .environment = audience == PRODUCTION ? Kiv::ENVIRONMENT_PROD : Kiv::ENVIRONMENT_STAGE,
        .version = descriptor.versionNumber,
    };
}

}

#pragma once

#include "platform/Bridge.h"

namespace ombrix {

/// Appends each call, as a line of JSON, to the profile's "analytics.jsonl". The service's key is left out, and nothing
/// leaves the machine.
class AnalyticsExtension final : public ExtensionContext {
    Json handleCall(const std::string& function, const Json& arguments) override;
};

}

#pragma once

#include "base/Json.h"

namespace ombrix::kivsdk {

/// Where the library's performance measures go.
class ITracker {
public:
    virtual ~ITracker() = default;

    virtual bool logEvent(const std::string& name, const Json& params = {}) = 0;
};

}

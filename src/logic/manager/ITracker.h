#pragma once

#include "base/Json.h"

namespace ombrix {

/// The analytics service. AnalyticsConstants names its events.
class ITracker {
public:
    virtual ~ITracker() = default;

    /// Also starts the first session.
    virtual void initialize(const std::string& iosKey, const std::string& androidKey) = 0;
    /// Ends the analytics session and starts another.
    virtual void refreshSession() = 0;

    virtual void logError(const std::string& errorId, const std::string& message) = 0;
    /// `properties` is an object, or null.
    virtual void logEvent(const std::string& type, const Json& properties = {}) = 0;
    virtual void startTimedEvent(const std::string& type) = 0;
    virtual void stopTimedEvent(const std::string& type) = 0;

    virtual void setUserId(const std::string& userId) = 0;
    virtual void setUserInfo(int age, const std::string& gender) = 0;
};

}

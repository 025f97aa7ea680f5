#pragma once

#include "base/Owner.h"
#include "logic/manager/ITracker.h"

namespace ombrix {

/// Analytics through their extension. Once a session nears the service's limit of events, each further one is
/// preceded by an event that says so.
class FlurryTracker final : public Owner, public ITracker {
public:
    void initialize(const std::string& iosKey, const std::string& androidKey) override;

    /// These three do nothing before initialize().
    void startSession();
    void stopSession();
    void refreshSession() override;

    void logError(const std::string& errorId, const std::string& message) override;
    void logEvent(const std::string& type, const Json& properties = {}) override;
    void startTimedEvent(const std::string& type) override;
    void stopTimedEvent(const std::string& type) override;

    void setUserId(const std::string& userId) override;
    /// Any gender but "female" counts as male.
    void setUserInfo(int age, const std::string& gender) override;

private:
    bool _isInitialized = false;
    bool _isStarted = false;
    int _eventCount = 0;
};

}

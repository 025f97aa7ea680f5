/*
 * Declares the standard events and the plain records that describe an exchange. KivStandardEvents
 * only shapes data and leaves queueing and sending to the TrackingService it refers to.
 */
#pragma once

#include "base/Json.h"

namespace ombrix {

class TrackingService;

struct ExchangeTransaction {
    std::string name;
    std::string type;
    std::string location;
    std::string source;
    std::string bundleId;
    std::string bundleName;
};

/// What a transaction brings in or costs.
struct ExchangeFlow {
    std::string skuId;
    std::string skuName;
    std::string skuStore;
    double amount = 0;
    std::string resource;
};

/// The events that every app of the family reports alike.
class KivStandardEvents {
public:
    // TrackingService passes itself in while it is still being constructed, so the reference may
    // be stored here but not used.
    explicit KivStandardEvents(TrackingService& tracking)
        : _tracking(tracking)
    {
    }

    void pageView(const std::string& pageName, const std::string& pageSource);
    // Members of `data` travel along with the event, next to those built from the other arguments.
    void exchangeTransaction(const ExchangeTransaction& transaction, const std::vector<ExchangeFlow>& ins,
        const std::vector<ExchangeFlow>& outs, Json data = {});

    // Library-internal.

    void sessionStart();
    void loginAttempt(const std::string& loginMethod);
    void loginSuccess(const std::string& loginMethod, const std::string& userId);
    void loginError(const std::string& loginMethod, const std::string& loginErrorMessage);

private:
    void trackForInstall(const std::string& name, const Json& members);

    // Not owned; it must outlive this object.
    TrackingService& _tracking;
};

}

/*
 * Builds the data of the standard events and hands each to TrackingService::trackEvent(), which
 * adds name and time and queues it. Session and login events pass through trackForInstall(), which
 * ties them to the installation, since they can occur while no user is known. Nothing is kept here
 * between calls.
 */
#include "kivsdk/services/tracking/KivStandardEvents.h"

#include "base/Lists.h"
#include "kivsdk/services/tracking/TrackingService.h"

namespace ombrix {

namespace {

// The result does not say whether the flow is a gain or a cost; only the list that holds it, "ins"
// or "outs", tells.
Json describeFlow(const ExchangeFlow& flow)
{
    return { { "skuId", flow.skuId }, { "skuName", flow.skuName }, { "skuStore", flow.skuStore },
        { "amount", flow.amount }, { "resource", flow.resource } };
}

}

void KivStandardEvents::pageView(const std::string& pageName, const std::string& pageSource)
{
    _tracking.trackEvent("pageView", { { "pageName", pageName }, { "pageSource", pageSource } });
}

void KivStandardEvents::exchangeTransaction(const ExchangeTransaction& transaction,
    const std::vector<ExchangeFlow>& ins, const std::vector<ExchangeFlow>& outs, Json data)
{
    // The caller's data is the base. Its own "transaction", "ins" and "outs" members, if it has
    // them, are overwritten here and below.
    ensureMember(data, "transaction") = {
        { "name", transaction.name },
        { "type", transaction.type },
        { "location", transaction.location },
        { "source", transaction.source },
        { "bundleId", transaction.bundleId },
        { "bundleName", transaction.bundleName },
    };
    data["ins"] = mapped(ins, describeFlow);
    data["outs"] = mapped(outs, describeFlow);
    _tracking.trackEvent("economicTransaction", std::move(data));
}

void KivStandardEvents::sessionStart()
{
    trackForInstall("sessionStart", Json::object());
}

void KivStandardEvents::loginAttempt(const std::string& loginMethod)
{
    trackForInstall("loginAttempt", { { "loginMethod", loginMethod } });
}

void KivStandardEvents::loginSuccess(const std::string& loginMethod, const std::string& userId)
{
    trackForInstall("loginSuccess", { { "loginMethod", loginMethod }, { "userId", userId } });
}

void KivStandardEvents::loginError(const std::string& loginMethod, const std::string& loginErrorMessage)
{
    trackForInstall("loginError", { { "loginMethod", loginMethod }, { "loginErrorMessage", loginErrorMessage } });
}

// The members are merged over the install id, so one named "installId" would win over it.
void KivStandardEvents::trackForInstall(const std::string& name, const Json& members)
{
    Json data = { { "installId", _tracking.installId() } };
    data.update(members);
    _tracking.trackEvent(name, std::move(data));
}

}

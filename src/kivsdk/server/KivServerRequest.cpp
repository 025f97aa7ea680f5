#include "kivsdk/server/KivServerRequest.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/server/InFlightList.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

struct Statics : Singleton<Statics> {
    std::string hostVersionPrefix;
    std::string preInitVersion;
    InFlightList<KivServerRequest> currentCalls;
};

}

RequestFuture KivServerRequest::call(
    std::string_view path, Json data, Ref<KivApp> app, std::string method, double timeout)
{
    if (!app)
        app = Kiv::app();
    if (app && !app->host().empty())
        return post(Envelope::forApp(*app, hostVersionPrefix()), path, std::move(data), std::move(method), timeout);

    KivLogger::error("KivServerRequest", "app or app.host cannot be null!");
    const auto request = make<KivServerRequest>(std::string(path), Json(), std::move(method), timeout);
    request->fail(ServerError(RequestFailure::Unsent, "Tried to make a server request before app.host was set"));
    return RequestFuture(request);
}

std::string KivServerRequest::hostVersionPrefix()
{
    return Statics::instance().hostVersionPrefix;
}

void KivServerRequest::setHostVersionPrefix(std::string prefix)
{
    Statics::instance().hostVersionPrefix = std::move(prefix);
}

void KivServerRequest::setPreInitVersion(std::string version)
{
    Statics::instance().preInitVersion = std::move(version);
}

RequestFuture KivServerRequest::post(
    Envelope envelope, std::string_view path, Json data, std::string method, double timeout)
{
    auto& statics = Statics::instance();
    if (envelope.clientVersion.empty())
        envelope.clientVersion = statics.preInitVersion;
    const auto url = envelope.url(path);
    data = envelope.wrap(std::move(data));

    auto request = statics.currentCalls.find(url, data);
    if (!request) {
        request = make<KivServerRequest>(url, data, std::move(method), timeout);
        statics.currentCalls.add(request);
        Kiv::configured().onResult(request.get(), &KivServerRequest::send);
    }
    return RequestFuture(request);
}

void KivServerRequest::purgeInFlight()
{
    Statics::instance().currentCalls.purge();
}

void KivServerRequest::handleResponse(const std::string& text)
{
    if (isPurged())
        fail(ServerError(RequestFailure::Purged, KivSdkErrors::REQUEST_PURGED));
    else if (auto answer = parseAnswer(text))
        completeWithAnswer(std::move(*answer));
}

}

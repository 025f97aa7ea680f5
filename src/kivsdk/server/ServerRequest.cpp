#include "kivsdk/server/ServerRequest.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/server/InFlightList.h"
#include "kivsdk/server/KivSdkConfig.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/FutureTimer.h"
#include "platform/SecretMasking.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

struct Statics : Singleton<Statics> {
    InFlightList<ServerRequest> currentCalls;
    Signal<> onNetProgress;
    bool monitorNetProgress = false;
};

bool isAbsolute(std::string_view url)
{
    return contains(url, "http");
}

/// The pending request's result, unless the joining caller's own time-out comes first.
Future<Json> sendOrJoin(const Future<Json>& result, double timeout)
{
    if (timeout <= 0)
        return result;
    return result.copy().unless(
        FutureTimer::delay(timeout).map([] { return Error(KivSdkErrors::REQUEST_TIMEOUT, RequestFailure::TimeOut); }));
}

}

Future<Json> ServerRequest::call(
    const std::string& url, Json data, const Ref<KivApp>& app, std::string method, double timeout)
{
    if (isAbsolute(url))
        return whenConfigured(url, data.is_null() ? Json::object() : std::move(data), std::move(method), timeout);

    if (!app || app->host().empty()) {
        KivLogger::error("ServerRequest.call", app ? "app.host must not be null" : "app must not be null");
        return Future<Json>::failed();
    }
    const auto envelope = Envelope::forApp(*app);
    return whenConfigured(envelope.url(url), envelope.wrap(std::move(data)), std::move(method), timeout);
}

Future<Json> ServerRequest::sdkCall(const std::string& path, Json data, std::string method, double timeout)
{
    if (isAbsolute(path))
        return call(path, std::move(data), nullptr, std::move(method), timeout);

    const auto envelope = Envelope::forLibrary(KivSdkConfig::SERVER_URL());
    return whenConfigured(envelope.url(path), envelope.wrap(std::move(data)), std::move(method), timeout);
}

void ServerRequest::purgeCalls()
{
    Statics::instance().currentCalls.purge();
}

Signal<>& ServerRequest::onNetProgress()
{
    return Statics::instance().onNetProgress;
}

bool ServerRequest::monitorNetProgress()
{
    return Statics::instance().monitorNetProgress;
}

void ServerRequest::setMonitorNetProgress(bool isOn)
{
    Statics::instance().monitorNetProgress = isOn;
}

ServerRequest::ServerRequest(std::string url, const Json& data, std::string method, double timeout)
    : RequestBase(std::move(url), data, std::move(method), timeout)
{
}

Future<Json> ServerRequest::whenConfigured(std::string url, Json data, std::string method, double timeout)
{
    return Kiv::configured().chainResult(
        [url = std::move(url), data = std::move(data), method = std::move(method), timeout]() -> Future<Json> {
            auto& currentCalls = Statics::instance().currentCalls;
            if (const auto same = currentCalls.find(url, data))
                return sendOrJoin(same->result(), timeout);

            const auto request = make<ServerRequest>(url, data, method, timeout);
            currentCalls.add(request);
            request->send();
            return request->result();
        });
}

void ServerRequest::init()
{
    if (const auto& handler = Kiv::genericErrorHandler())
        result().onError(handler);
    RequestBase::init();
}

void ServerRequest::handleResponse(const std::string& text)
{
    if (isPurged())
        return fail(ServerError(RequestFailure::Purged, ERROR_PURGED));
    if (contains(text, "error ") && contains(text, "WrongAnswersFormat") && countAttempt())
        return send();

    KivLogger::info("Server callback", loggedURL(), maskSecrets(text));
    if (auto answer = parseAnswer(text))
        completeWithAnswer(std::move(*answer));
}

void ServerRequest::onProgress(const HttpTransfer&)
{
    if (monitorNetProgress())
        onNetProgress().dispatch();
}

void ServerRequest::logSend() const
{
    KivLogger::info("Server call    ", loggedURL(), maskSecrets(requestData()));
}

void ServerRequest::logTransportFailure(HttpFailure failure, Verdict verdict) const
{
    const auto detail = fmt::format("{} failed (#{}) with status: {} ( attempts = {} )", loggedURL(),
        static_cast<int>(failure), httpStatus().value_or(0), attempts());
    if (verdict == Verdict::GiveUp)
        KivLogger::error("Server Error", detail);
    else
        KivLogger::warn(verdict == Verdict::Resend ? "Server Error" : "Not connected", detail);
}

void ServerRequest::logFailure(const ServerError& error) const
{
    KivLogger::warn("Server Call Aborted", loggedURL(), error.type());
}

}

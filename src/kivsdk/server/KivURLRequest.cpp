#include "kivsdk/server/KivURLRequest.h"

#include "kivsdk/utils/KivLogger.h"
#include "platform/DebugOutput.h"
#include "platform/SecretMasking.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

constexpr auto LOG_TITLE = "KivURLRequest";
constexpr int NO_STATUS = -1;

struct Statics : Singleton<Statics> {
    KivURLRequest::ErrorHandler genericErrorHandler;
};

}

RequestFuture::RequestFuture(const Ref<KivURLRequest>& request)
    : Progressor(request->result())
    , _request(request)
{
}

void RequestFuture::setResponseDelay(double milliseconds) const
{
    if (const auto request = _request.lock(); request && !isComplete())
        request->setResponseDelay(milliseconds);
    else
        KivLogger::warn(LOG_TITLE, "request completed, cannot set responseDelay");
}

RequestFuture KivURLRequest::call(std::string url, FormFields variables, std::string method, double timeout)
{
    const auto request
        = make<KivURLRequest>(HttpRequest { std::move(url), std::move(method), std::move(variables) }, timeout);
    request->send();
    return RequestFuture(request);
}

void KivURLRequest::setGenericErrorHandler(ErrorHandler handler)
{
    Statics::instance().genericErrorHandler = std::move(handler);
}

KivURLRequest::KivURLRequest(HttpRequest http, double timeout)
    : RequestBase(std::move(http), timeout)
{
}

void KivURLRequest::init()
{
    if (const auto& handler = Statics::instance().genericErrorHandler)
        result().onError(handler);
    RequestBase::init();
}

void KivURLRequest::handleResponse(const std::string& text)
{
    complete(text);
}

void KivURLRequest::setResponseDelay(double milliseconds)
{
    if (_responseDelay) {
        KivLogger::warn(LOG_TITLE, "responseDelay already set, resetting delay...");
        _responseDelay->cancel();
    }
    _responseDelay = callLater(this, milliseconds, &KivURLRequest::endResponseDelay);
}

void KivURLRequest::deliver(const Either<Json>& outcome)
{
    if (_responseDelay)
        _heldOutcome = outcome;
    else
        RequestBase::deliver(outcome);
}

void KivURLRequest::endResponseDelay()
{
    _responseDelay.reset();
    if (_heldOutcome)
        deliver(*_heldOutcome);
}

void KivURLRequest::logSend() const
{
    constexpr auto TITLE = "KivURLRequest -     SEND";
    if (requestData().empty())
        KivLogger::info(TITLE, loggedURL());
    else
        KivLogger::info(TITLE, loggedURL(), maskSecrets(requestData()));
}

void KivURLRequest::logSuccess(const std::string& answer) const
{
    // An answer may run to megabytes, and masking it costs as much as reading it: not for a line that nobody reads.
    if (DebugOutput::instance().lineWritten.hasListeners())
        KivLogger::info("KivURLRequest - RESPONSE", loggedURL(), maskSecrets(answer));
}

void KivURLRequest::logTransportFailure(HttpFailure failure, Verdict) const
{
    KivLogger::warn("KivURLRequest -   IOERROR", loggedURL(), fmt::format("id: {}", static_cast<int>(failure)),
        fmt::format("status: {}", httpStatus().value_or(NO_STATUS)), fmt::format("attempts: {}", attempts()));
}

void KivURLRequest::logFailure(const ServerError& error) const
{
    KivLogger::warn("KivURLRequest -     FAIL", loggedURL(), error.type());
}

}

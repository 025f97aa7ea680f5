#pragma once

#include "kivsdk/server/RequestBase.h"

namespace ombrix {

class KivURLRequest;

/// What a call hands back: the future answer, and the share of it that has arrived.
class RequestFuture : public Progressor<Json> {
public:
    explicit RequestFuture(const Ref<KivURLRequest>& request);

    /// Holds the result back until at least that long from now.
    void setResponseDelay(double milliseconds) const;

private:
    WeakRef<KivURLRequest> _request;
};

/// A request to any address, whose answer is a text.
class KivURLRequest : public RequestBase {
public:
    using ErrorHandler = std::function<void(const Error&)>;

    /// Sends at once. With a time-out above 0, it fails with REQUEST_TIMEOUT after that many milliseconds.
    static RequestFuture call(
        std::string url, FormFields variables = {}, std::string method = POST, double timeout = 0);

    /// It hears the failure of every request made from now on, before the request's own callers do.
    static void setGenericErrorHandler(ErrorHandler handler);

    KivURLRequest(HttpRequest http, double timeout);

protected:
    using RequestBase::RequestBase;

    void init() override;
    /// The text itself is the result.
    void handleResponse(const std::string& text) override;
    bool isAnsweredInJson() const override { return false; }

private:
    friend class RequestFuture;

    void setResponseDelay(double milliseconds);
    void deliver(const Either<Json>& outcome) override;
    void endResponseDelay();

    void logSend() const override;
    void logSuccess(const std::string& answer) const override;
    void logTransportFailure(HttpFailure failure, Verdict verdict) const override;
    void logFailure(const ServerError& error) const override;

    std::optional<DelayedCall> _responseDelay;
    std::optional<Either<Json>> _heldOutcome;
};

}

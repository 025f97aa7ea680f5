#pragma once

#include "kivsdk/utils/Progressor.h"
#include "platform/Http.h"

namespace ombrix {

/// What the library's two kinds of request share: one exchange with a server, from the first send to its one result.
/// It resends once after a transport failure, keeps the connection status, and fails with a ServerError that says how
/// it failed where the failure arises. A request lives until its result is out, whoever holds it.
class RequestBase : public Owner {
public:
    /// The first send included.
    static constexpr int MAX_ATTEMPTS = 2;

    static constexpr auto GET = "GET";
    static constexpr auto POST = "POST";

    /// The failure when the transport fails although the device has a network.
    static constexpr auto IO_ERROR = "ioError";

    const std::string& requestURL() const { return _http.url; }

    /// The data as text. With the address, it tells identical calls.
    const std::string& requestData() const { return _paramString; }

    Progressor<Json> result() const { return _result; }
    bool isPending() const { return !_hasOutcome && !_result.isComplete(); }

    /// The transfer goes on, but its answer will be refused.
    void purge() { _isPurged = true; }

protected:
    /// What becomes of a transport failure.
    enum class Verdict { Resend, NotConnected, GiveUp };

    /// A time-out above 0 counts from the first send.
    RequestBase(HttpRequest http, double timeout);

    /// A request that sends the data's members as form variables.
    RequestBase(std::string url, const Json& data, std::string method, double timeout);

    void init() override;

    void send();

    /// Counts a failed attempt, and returns whether another is allowed.
    bool countAttempt() { return ++_attempts < MAX_ATTEMPTS; }
    int attempts() const { return _attempts; }

    /// The last that the server reported.
    std::optional<int> httpStatus() const { return _httpStatus; }
    bool isPurged() const { return _isPurged; }

    /// The address as a log may show it.
    std::string loggedURL() const;

    /// Nothing, and the request has failed, when the text is not JSON.
    std::optional<Json> parseAnswer(const std::string& text);

    /// Ends the request with a back-end's answer, which is a failure if its "error" member is truthy.
    void completeWithAnswer(Json answer);

    // The first of these two ends the request; after that, nothing changes it.
    void complete(Json value);
    void fail(ServerError error);

    /// Gets the whole text, once the transfer is complete.
    virtual void handleResponse(const std::string& text) = 0;
    /// Whether handleResponse() parses the text as JSON, so that a long one may be parsed ahead, off the app's thread.
    virtual bool isAnsweredInJson() const { return true; }
    virtual void onProgress(const HttpTransfer& transfer);

    /// Hands the outcome to the callers, and lets go of an answer.
    virtual void deliver(const Either<Json>& outcome);

    virtual void logSend() const = 0;
    virtual void logSuccess(const std::string& /*answer*/) const { }
    virtual void logTransportFailure(HttpFailure failure, Verdict verdict) const = 0;
    virtual void logFailure(const ServerError& error) const = 0;

private:
    void onTransferCompleted();
    void onTransferFailed(HttpFailure failure);

    /// Stops listening. The transfer itself is left to end, since the server may be acting on it.
    void dispose();

    /// Set while handleResponse() runs on an answer parsed ahead: what parseAnswer() returns.
    std::optional<std::optional<Json>> _parsedAhead;

    HttpRequest _http;
    std::string _paramString;
    bool _isEncodable = true;
    double _timeout;
    std::optional<DelayedCall> _timeoutCall;

    Ref<HttpTransfer> _transfer;
    int _attempts = 0;
    std::optional<int> _httpStatus;
    bool _isPurged = false;
    bool _hasOutcome = false;
    TriggerProgressor<Json> _result;
};

}

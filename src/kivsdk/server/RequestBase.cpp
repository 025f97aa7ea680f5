#include "kivsdk/server/RequestBase.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivUtils.h"
#include "platform/Device.h"
#include "platform/EventLoop.h"
#include "platform/SecretMasking.h"

namespace ombrix {

namespace {

/// A back-end's word for a failure that may not happen twice.
constexpr auto PASSING_FAILURE = "UnexpectedError";

/// From this length on an answer is parsed off the app's thread: a long list of records takes long enough to hold up
/// frames, where a short answer would wait longer for the other thread than its parse takes.
constexpr std::size_t LONG_ANSWER = 256 * 1024;

bool isEncodable(const Json& value)
{
    if (value.is_structured())
        return std::all_of(value.begin(), value.end(), isEncodable);
    return !value.is_binary() && !value.is_discarded();
}

bool hasNetwork()
{
    // Tracking may send before the host has handed over its services.
    return Kiv::hasInstance() ? Kiv::natives().networkInfo()->isConnected() : Device::instance().isOnline();
}

}

RequestBase::RequestBase(HttpRequest http, double timeout)
    : _http(std::move(http))
    , _timeout(timeout)
{
}

RequestBase::RequestBase(std::string url, const Json& data, std::string method, double timeout)
    : _http { std::move(url), std::move(method), KivUtils::objectToURLVariables(data) }
    , _paramString(toText(data))
    , _isEncodable(isEncodable(data))
    , _timeout(timeout)
{
}

void RequestBase::init()
{
    _result.onResult(this, &RequestBase::dispose);
    if (!_isEncodable)
        fail(ServerError(RequestFailure::Unsent, KivSdkErrors::SERVER_ERROR));
}

void RequestBase::send()
{
    if (!isPending())
        return KivLogger::warn("KivURLRequest", "already sent, cannot be reused");
    if (_timeout > 0 && !_timeoutCall)
        _timeoutCall = callLater(
            this, _timeout, [this] { fail(ServerError(RequestFailure::TimeOut, KivSdkErrors::REQUEST_TIMEOUT)); });

    _transfer = HttpTransport::instance().send(_http);
    _transfer->progressed.add(this, [this] { onProgress(*_transfer); });
    _transfer->completed.add(this, &RequestBase::onTransferCompleted);
    _transfer->failed.add(this, &RequestBase::onTransferFailed);
    _transfer->ended.add(this, [this] {
        if (_transfer->status() != 0)
            _httpStatus = _transfer->status();
    });
    logSend();
}

std::string RequestBase::loggedURL() const
{
    return maskSecrets(_http.url);
}

std::optional<Json> RequestBase::parseAnswer(const std::string& text)
{
    auto answer = _parsedAhead ? std::move(*_parsedAhead) : parseJson(text);
    _parsedAhead.reset();
    if (!answer)
        fail(ServerError(RequestFailure::Unreadable, "", "The answer is not JSON"));
    return answer;
}

void RequestBase::completeWithAnswer(Json answer)
{
    if (flagAt(answer, "error"))
        fail(ServerError::fromAnswer(std::move(answer)));
    else
        complete(std::move(answer));
}

void RequestBase::complete(Json value)
{
    if (!isPending())
        return;
    _hasOutcome = true;
    const auto transfer = _transfer;
    dispose();
    Kiv::setIsConnected(true);
    logSuccess(transfer->body());
    deliver(Either<Json>::Right(std::move(value)));
}

void RequestBase::fail(ServerError error)
{
    if (!isPending())
        return;
    _hasOutcome = true;
    dispose();
    logFailure(error);
    deliver(Either<Json>::Left(std::move(error)));
}

void RequestBase::deliver(const Either<Json>& outcome)
{
    _result.completeEither(outcome);
    if (outcome.isLeft())
        return;
    // The callers have the answer now. A finished request stays listed until the next call, which would otherwise pay
    // for freeing a long one.
    const TriggerProgressor<Json> delivered;
    delivered.completeEither(Either<Json>::Right(nullptr));
    _result = delivered;
}

void RequestBase::onProgress(const HttpTransfer& transfer)
{
    if (transfer.bytesTotal() > 0)
        _result.updateProgress(
            static_cast<double>(transfer.body().size()) / static_cast<double>(transfer.bytesTotal()));
}

void RequestBase::onTransferCompleted()
{
    auto text = toValidUtf8(_transfer->body());
    if (text.size() < LONG_ANSWER || !isAnsweredInJson())
        return handleResponse(text);

    struct Parse {
        std::string text;
        std::optional<Json> answer;
    };
    auto parse = std::make_shared<Parse>(std::move(text));
    EventLoop::instance().runInBackground([parse] { parse->answer = parseJson(parse->text); },
        [self = retain(this), parse] {
            self->_parsedAhead = std::move(parse->answer);
            self->handleResponse(parse->text);
            self->_parsedAhead.reset();
        });
}

void RequestBase::onTransferFailed(HttpFailure failure)
{
    const bool hasAttemptLeft = countAttempt();
    const auto& received = _transfer->body();
    if (!hasNetwork()) {
        logTransportFailure(failure, Verdict::NotConnected);
        Kiv::setIsConnected(false);
        fail(ServerError(RequestFailure::Transport, KivSdkErrors::NOT_CONNECTED));
    } else if (hasAttemptLeft && (received.empty() || contains(received, PASSING_FAILURE))) {
        logTransportFailure(failure, Verdict::Resend);
        send();
    } else {
        logTransportFailure(failure, Verdict::GiveUp);
        fail(ServerError(RequestFailure::Transport, IO_ERROR));
    }
}

void RequestBase::dispose()
{
    if (_timeoutCall)
        _timeoutCall->cancel();
    if (const auto transfer = std::exchange(_transfer, nullptr)) {
        transfer->progressed.remove(this);
        transfer->completed.remove(this);
        transfer->failed.remove(this);
        transfer->ended.remove(this);
    }
}

}

/*
 * Builds the address and body of requests and follows each transfer to its end. The transport
 * reports headers, bytes and the outcome; headers and bytes restart the idle timer, whose tick is
 * a failure. Success, failure and cancelling all pass through end(), which lets only the first of
 * them through.
 */
#include "platform/Http.h"

#include "base/Text.h"
#include "platform/Device.h"

namespace ombrix {

namespace {

constexpr int FIRST_FAILURE_STATUS = 400;

}

std::string HttpRequest::target() const
{
    if (method == "POST" || fields.empty())
        return url;
    // With the field b=2, /list becomes /list?b=2 and /list?a=1 becomes /list?a=1&b=2.
    return url + (contains(url, "?") ? '&' : '?') + encodeForm(fields);
}

std::string HttpRequest::body() const
{
    return method == "POST" ? encodeForm(fields) : std::string();
}

HttpTransfer::HttpTransfer(HttpRequest request)
    : _request(std::move(request))
    , _idleTimer(_request.idleTimeout, 1)
{
}

void HttpTransfer::init()
{
    _idleTimer.tick.add(this, [this] { fail(HttpFailure::IdleTimeout); });
    _idleTimer.start();
}

bool HttpTransfer::hasFailureStatus() const
{
    return _status >= FIRST_FAILURE_STATUS;
}

void HttpTransfer::cancel()
{
    end();
}

void HttpTransfer::receiveHeaders(int status, std::size_t bytesTotal)
{
    if (_hasEnded)
        return;
    _status = status;
    _bytesTotal = bytesTotal;
    restartIdleTimer();
}

void HttpTransfer::receiveBytes(std::string_view bytes)
{
    if (_hasEnded)
        return;
    _body += bytes;
    // Restarted before the listeners run, so that one of them that cancels leaves the timer
    // stopped.
    restartIdleTimer();
    progressed.dispatch();
}

void HttpTransfer::finish()
{
    if (hasFailureStatus())
        fail(HttpFailure::Status);
    else if (end())
        completed.dispatch();
}

void HttpTransfer::fail(HttpFailure failure)
{
    if (end())
        failed.dispatch(failure);
}

void HttpTransfer::restartIdleTimer()
{
    _idleTimer.reset();
    _idleTimer.start();
}

bool HttpTransfer::end()
{
    if (std::exchange(_hasEnded, true))
        return false;
    _idleTimer.stop();
    // A listener of `ended` may drop the last reference while `completed` or `failed` is still to
    // be dispatched.
    EventLoop::instance().keepUntilTurnEnds(retain(this));
    ended.dispatch();
    return true;
}

Ref<HttpTransfer> HttpTransport::send(HttpRequest request)
{
    requestSent.dispatch(request);
    auto transfer = make<HttpTransfer>(std::move(request));
    // Offline, the failure waits for a later turn, so that the caller can add its listeners first.
    if (Device::instance().isOnline())
        start(transfer);
    else
        EventLoop::instance().post([transfer] { transfer->fail(HttpFailure::Connection); });
    return transfer;
}

}

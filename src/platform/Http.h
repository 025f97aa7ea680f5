#pragma once

#include "base/Scope.h"
#include "base/Signal.h"
#include "base/Url.h"
#include "platform/Timer.h"

#include <utility>

namespace ombrix {

struct HttpRequest {
    static constexpr double DEFAULT_IDLE_TIMEOUT = 45'000;

    std::string url;
    std::string method = "GET";

    /// The body of a POST, the query of anything else.
    FormFields fields = {};

    /// The transfer fails after this many milliseconds without a byte from the server.
    double idleTimeout = DEFAULT_IDLE_TIMEOUT;

    /// The address with its query.
    std::string target() const;

    /// Form-encoded; empty unless this is a POST.
    std::string body() const;
};

enum class HttpFailure { Connection = 1, Certificate, Status, IdleTimeout };

/// One request on its way. It ends with exactly one of `completed` and `failed`, never inside the call that starts it.
/// Its transport keeps it alive until then.
class HttpTransfer : public Owner {
public:
    explicit HttpTransfer(HttpRequest request);

    const HttpRequest& request() const { return _request; }

    /// 0 until the server has answered.
    int status() const { return _status; }
    bool hasFailureStatus() const;

    /// The bytes received so far.
    const std::string& body() const { return _body; }
    /// Hands the whole body over to the listener of `completed` that alone reads it, without a copy.
    std::string takeBody() { return std::exchange(_body, {}); }

    /// 0 while the length is unknown.
    std::size_t bytesTotal() const { return _bytesTotal; }

    bool hasEnded() const { return _hasEnded; }

    /// Ends the transfer without a word to its listeners.
    void cancel();

    /// More of the body has arrived.
    Signal<> progressed;
    Signal<> completed;
    Signal<HttpFailure> failed;

    // For the transport. Whatever it reports after the end is ignored.

    void receiveHeaders(int status, std::size_t bytesTotal);
    void receiveBytes(std::string_view bytes);

    /// The whole answer is there. With a status of 400 or more, that is a failure.
    void finish();
    void fail(HttpFailure failure);

    /// However it ended: time to close the connection and let go.
    Signal<> ended;

private:
    void init() override;
    void restartIdleTimer();
    bool end();

    HttpRequest _request;
    int _status = 0;
    std::string _body;
    std::size_t _bytesTotal = 0;
    bool _hasEnded = false;
    Timer _idleTimer;
};

/// Carries requests: over real sockets, to a server in the same process, or by a test's script.
class HttpTransport : public Singleton<HttpTransport> {
public:
    /// While the Device is offline, the transfer fails.
    Ref<HttpTransfer> send(HttpRequest request);

    /// For tools that watch the traffic.
    Signal<const HttpRequest&> requestSent;

protected:
    /// Reports to the transfer on later turns, and holds it until its `ended`.
    virtual void start(const Ref<HttpTransfer>& transfer) = 0;
};

}

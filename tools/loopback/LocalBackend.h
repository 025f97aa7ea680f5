#pragma once

#include "base/Json.h"
#include "base/Scope.h"
#include "base/Url.h"
#include "server/core/Http.h"
#include "server/core/Options.h"

#include <functional>
#include <limits>

namespace ombrix {

class HandOff;

namespace server {
struct Server;
}

class LoopbackTransport;

/// A request as it left the app.
struct SeenRequest {
    std::string method;
    std::string url;
    /// Without the host, the query and a leading "/api".
    std::string path;
    FormFields fields;

    std::optional<std::string> field(std::string_view name) const;
    /// A field's JSON text, parsed; null when there is none.
    Json json(std::string_view name) const;
};

/// The server in the app's own process and on the app's clock, behind a network that misbehaves on demand. It
/// outlives the app's Scope: connect each new one.
class LocalBackend {
public:
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// Picks among the coming requests whose address contains `path`: `times` of them, after letting `skip` pass.
    /// The client library sends a request twice before it gives up, so failing one of its calls takes two.
    struct Selection {
        std::string path;
        int times = 1;
        int skip = 0;
    };

    /// The options' clock is replaced by the app's.
    explicit LocalBackend(server::Options options);
    ~LocalBackend();

    /// Becomes the scope's HttpTransport. Addresses on any host but the server's cannot be reached.
    void connect(Scope& scope);

    server::Server& server() { return *_server; }

    /// The server's immediate answer to any request, past the network and its faults.
    server::Response request(server::Request request);

    /// Posts to a path under "/api". `fields` are encoded as a client would.
    Json call(std::string_view path, const Json& fields = Json::object());

    /// Ends the server with its open connections, and starts another on the same folder.
    void restartServer();

    /// The connection fails before the server has seen the request.
    void dropRequests(Selection selection);
    /// The server does its work, then the connection fails.
    void dropAnswers(Selection selection);
    void delayAnswers(Selection selection, double milliseconds);
    /// The server never sees the request, and the app gets this body: an error, or garbage.
    void replaceAnswers(Selection selection, std::string body, int status = 200);
    /// The server does its work, and the app gets its answer rewritten: cut short, say.
    void alterAnswers(Selection selection, std::function<std::string(std::string)> rewrite);
    void clearFaults() { _faults.clear(); }

    /// While false, the device has its network but every connection fails. Open ones are cut.
    void setReachable(bool isReachable);

    /// The milliseconds that every answer takes; at first 0.
    void setLatency(double milliseconds) { _latency = milliseconds; }

    /// The requests so far whose address contains `path`, oldest first. Long-polls are only counted.
    std::vector<SeenRequest> requests(std::string_view path = "") const;
    /// All of them, which are then forgotten.
    std::vector<SeenRequest> takeRequests() { return std::exchange(_requests, {}); }
    int pollCount() const { return _pollCount; }

    /// The real milliseconds that the server has spent on the app's requests. A phone's server runs elsewhere, so what
    /// the phone does in a frame leaves them out.
    double serverTime() const { return _serverTime; }
    /// The processor milliseconds of the same work, of all threads while it ran.
    double serverProcessorTime() const { return _serverProcessorTime; }

    /// From now on the server works on a thread of its own, each piece of work while the app's thread waits for it.
    /// Nothing else changes, not even the order of events, but the server's work no longer passes through the caches
    /// of the core that runs the app, as it would not on a phone.
    void runServerApart();

private:
    friend class LoopbackTransport;

    /// Runs the server's work and adds its times to serverTime() and serverProcessorTime(). Answers that the work
    /// gives through callbacks made by toApp() reach them afterwards, on the app's thread.
    void serve(const std::function<void()>& work);
    std::function<void(server::Response)> toApp(std::function<void(server::Response)> receive);

    /// What becomes of one request.
    struct Fate {
        bool losesRequest = false;
        bool losesAnswer = false;
        double delay = 0;
        std::optional<std::string> body = {};
        int status = 200;
        std::function<std::string(std::string)> rewrite = {};
    };

    struct Fault {
        Selection selection;
        Fate fate;
    };

    /// Notes the request, and applies the first fault that picks it.
    Fate admit(SeenRequest request);
    double now();

    server::Options _options;
    std::unique_ptr<server::Server> _server;
    WeakRef<LoopbackTransport> _transport;
    std::vector<Fault> _faults;
    std::vector<SeenRequest> _requests;
    int _pollCount = 0;
    bool _isReachable = true;
    double _latency = 0;
    double _latestTime = 0;
    double _serverTime = 0;
    double _serverProcessorTime = 0;
    std::unique_ptr<HandOff> _serverThread;
    /// Answers given on the server's thread, which wait for its work to end.
    std::vector<std::function<void()>> _answers;
};

}

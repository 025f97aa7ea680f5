/*
 * Runs the game's server inside the app's process and decides how the network treats each request.
 * The transport calls admit() to note a request and learn its fate, then has the server work
 * through serve(), which times the work and hands over the answers on the app's thread. request()
 * and call() also go through serve(), but past the faults. Faults and noted requests are kept here
 * and not in the transport, so they outlast a scope.
 */
#include "loopback/LocalBackend.h"

#include "base/HandOff.h"
#include "base/Text.h"
#include "loopback/LoopbackTransport.h"
#include "platform/Clock.h"
#include "platform/ProcessorTime.h"
#include "platform/Stopwatch.h"
#include "server/Server.h"

namespace ombrix {

std::optional<std::string> SeenRequest::field(std::string_view name) const
{
    const auto found = std::ranges::find(fields, name, &FormFields::value_type::first);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

Json SeenRequest::json(std::string_view name) const
{
    // An absent field and a text that does not parse both give null.
    return parseJson(field(name).value_or("")).value_or(nullptr);
}

LocalBackend::LocalBackend(server::Options options)
    : _options(std::move(options))
{
    // Set before the server starts, as that is made from these options.
    _options.clock = [this] { return now(); };
    restartServer();
}

// Defined here, where HandOff and Server are complete types, as their unique_ptrs need for
// deletion.
LocalBackend::~LocalBackend() = default;

void LocalBackend::runServerApart()
{
    if (!_serverThread)
        _serverThread = std::make_unique<HandOff>();
}

void LocalBackend::serve(const std::function<void()>& work)
{
    const Stopwatch watch;
    // Timed by the thread that works, on its own clock: the art's thread may draw meanwhile, and what it spends
    // belongs to the frames.
    HandOff::runOn(_serverThread.get(), [&] {
        const ProcessorTime processor(ProcessorTime::Spender::ThisThread);
        work();
        _serverProcessorTime += processor.elapsed();
    });
    _serverTime += watch.elapsed();
    // The list is taken out before it is walked, so an answer that leads to more work can add to
    // _answers without disturbing the loop, which goes on until none is left.
    for (auto answers = std::exchange(_answers, {}); !answers.empty(); answers = std::exchange(_answers, {})) {
        for (const auto& answer : answers)
            answer();
    }
}

std::function<void(server::Response)> LocalBackend::toApp(std::function<void(server::Response)> receive)
{
    return [this, receive = std::move(receive)](server::Response response) {
        // Off the server's thread the answer goes straight through; on it, the answer waits until
        // serve() has the app's thread again.
        if (!_serverThread || !_serverThread->isCurrent())
            return receive(std::move(response));
        _answers.emplace_back([receive, response = std::move(response)]() mutable { receive(std::move(response)); });
    };
}

void LocalBackend::connect(Scope& scope)
{
    _transport = retain(&scope.install<LoopbackTransport>(*this));
}

void LocalBackend::restartServer()
{
    // Connections go first, as releasing their tickets needs the old server. That one is then
    // destroyed before the next is made on the same folder.
    if (const auto transport = _transport.lock())
        transport->cutConnections();
    _server.reset();
    _server = std::make_unique<server::Server>(_options);
}

server::Response LocalBackend::request(server::Request request)
{
    server::Core& core = _server->core;
    server::Response response;
    // serve() returns after the answers have run, so an answer given during the work is in
    // `response` by then. A ticket means a held long-poll, released at once so that the call does
    // not wait.
    serve([&] {
        if (const auto ticket
            = core.handle(std::move(request), toApp([&](server::Response answer) { response = std::move(answer); })))
            core.release(*ticket);
    });
    return response;
}

Json LocalBackend::call(std::string_view path, const Json& fields)
{
    FormFields form;
    for (const auto& [name, value] : entries(fields))
        form.emplace_back(name, toText(value));
    return Json::parse(request({ .target = "/api" + std::string(path), .body = encodeForm(form) }).body);
}

void LocalBackend::dropRequests(Selection selection)
{
    _faults.push_back({ std::move(selection), { .losesRequest = true } });
}

void LocalBackend::dropAnswers(Selection selection)
{
    _faults.push_back({ std::move(selection), { .losesAnswer = true } });
}

void LocalBackend::delayAnswers(Selection selection, double milliseconds)
{
    _faults.push_back({ std::move(selection), { .delay = milliseconds } });
}

void LocalBackend::replaceAnswers(Selection selection, std::string body, int status)
{
    _faults.push_back({ std::move(selection), { .body = std::move(body), .status = status } });
}

void LocalBackend::alterAnswers(Selection selection, std::function<std::string(std::string)> rewrite)
{
    _faults.push_back({ std::move(selection), { .rewrite = std::move(rewrite) } });
}

void LocalBackend::setReachable(bool isReachable)
{
    _isReachable = isReachable;
    if (const auto transport = _transport.lock(); transport && !isReachable)
        transport->cutConnections();
}

std::vector<SeenRequest> LocalBackend::requests(std::string_view path) const
{
    auto found = _requests;
    std::erase_if(found, [&](const SeenRequest& request) { return !contains(request.url, path); });
    return found;
}

LocalBackend::Fate LocalBackend::admit(SeenRequest request)
{
    const std::string url = request.url;
    if (request.path == server::PubSub::POLL_PATH)
        ++_pollCount;
    else
        _requests.push_back(std::move(request));
    // The request has been noted all the same, but it uses up no fault.
    if (!_isReachable)
        return { .losesRequest = true };

    Fate fate;
    // The first fault that matches and has nothing left to skip decides. With skip 1 and times 2,
    // the first matching request passes, the next two are hit and the fourth passes. While a fault
    // skips, later ones in the list may still apply.
    for (auto& [selection, imposed] : _faults) {
        if (selection.times == 0 || !contains(url, selection.path))
            continue;
        if (selection.skip > 0) {
            --selection.skip;
            continue;
        }
        --selection.times;
        fate = imposed;
        break;
    }
    fate.delay += _latency;
    return fate;
}

/// Between two scopes there is no clock, and a device's calendar may be set back.
double LocalBackend::now()
{
    // A clock that reads 90 after 100 still gives 100.
    if (Clock::hasInstance())
        _latestTime = std::max(_latestTime, Clock::instance().nowInSeconds());
    return _latestTime;
}

}

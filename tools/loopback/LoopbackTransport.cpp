/*
 * Carries each HTTP transfer through steps on the event loop, keyed by an id. start() asks the
 * backend for its fate, forward() gives it to the server, answer() takes the response, deliver()
 * passes that to the transfer, and close() forgets the connection once the transfer has ended. A
 * connection has one pending step, replaced or cancelled as it moves on. Server callbacks hold the
 * id and not a reference, since the connection may be gone when they run.
 */
#include "loopback/LoopbackTransport.h"

#include "platform/Device.h"
#include "server/Server.h"

namespace ombrix {

namespace {

constexpr std::string_view API_PREFIX = "/api";
constexpr double LONGEST_WAIT = std::chrono::milliseconds(server::Core::LONGEST_WAIT).count();
}

void LoopbackTransport::cutConnections()
{
    for (auto& [id, connection] : _connections) {
        // The release comes before the cancel below, because it may bring an answer that schedules
        // a delivery. The failure waits for a later turn, as it ends the transfer, and close()
        // would then erase an entry of the map being walked.
        const auto ticket = std::exchange(connection.ticket, std::nullopt);
        if (ticket)
            _backend.serve([&] { _backend.server().core.release(*ticket); });
        connection.nextStep.cancel();
        connection.nextStep
            = callLater(this, 0, [transfer = connection.transfer] { transfer->fail(HttpFailure::Connection); });
    }
}

void LoopbackTransport::start(const Ref<HttpTransfer>& transfer)
{
    const HttpRequest& request = transfer->request();
    std::string path = Url::parse(request.url).value_or(Url()).path;
    if (path.starts_with(API_PREFIX))
        path.erase(0, API_PREFIX.size());

    const int id = ++_connectionCount;
    _connections[id] = {
        .transfer = transfer,
        .fate = _backend.admit({ request.method, request.url, path, request.fields }),
        .nextStep = callLater(this, 0, [this, id] { forward(id); }),
    };
    transfer->ended.add(this, [this, id] { close(id); });
}

void LoopbackTransport::scopeWillEnd()
{
    while (!_connections.empty())
        close(_connections.begin()->first);
}

void LoopbackTransport::forward(int id)
{
    Connection& connection = _connections.at(id);
    // A replaced answer comes before the checks of address and host, so it works for any host.
    if (connection.fate.body)
        return answer(id, { .status = connection.fate.status, .body = *connection.fate.body });

    server::Core& core = _backend.server().core;
    const HttpRequest& request = connection.transfer->request();
    const auto url = Url::parse(request.target());
    if (connection.fate.losesRequest || !url || url->host != core.options().host)
        return connection.transfer->fail(HttpFailure::Connection);

    _backend.serve([&] {
        connection.ticket = core.handle({ request.method, url->path + "?" + url->query, request.body() },
            _backend.toApp([this, id](server::Response response) { answer(id, std::move(response)); }));
    });
    // Without a ticket, nextStep may already be the delivery of an answer, which must stay.
    if (connection.ticket)
        connection.nextStep = callLater(this, LONGEST_WAIT, [this, id] { release(id); });
}

void LoopbackTransport::answer(int id, server::Response response)
{
    const auto found = _connections.find(id);
    // close() removes the connection before it releases the ticket, so an answer to that release
    // ends here.
    if (found == _connections.end())
        return;
    Connection& connection = found->second;
    connection.ticket.reset();
    connection.nextStep.cancel();
    if (connection.fate.rewrite)
        response.body = connection.fate.rewrite(std::move(response.body));
    connection.nextStep
        = callLater(this, connection.fate.delay, [this, id, response = std::move(response)] { deliver(id, response); });
}

void LoopbackTransport::deliver(int id, const server::Response& response)
{
    // A reference of its own, because ending the transfer makes close() erase the connection.
    // Whether the device is online counts now, not when the request left.
    const auto transfer = _connections.at(id).transfer;
    if (_connections.at(id).fate.losesAnswer || !Device::instance().isOnline())
        return transfer->fail(HttpFailure::Connection);
    transfer->receiveHeaders(response.status, response.body.size());
    transfer->receiveBytes(response.body);
    transfer->finish();
}

void LoopbackTransport::release(int id)
{
    // Copied, since an answer to the release resets the connection's ticket.
    const auto ticket = _connections.at(id).ticket.value();
    _backend.serve([&] { _backend.server().core.release(ticket); });
}

void LoopbackTransport::close(int id)
{
    auto node = _connections.extract(id);
    if (!node)
        return;
    node.mapped().nextStep.cancel();
    if (const auto ticket = node.mapped().ticket)
        _backend.serve([&] { _backend.server().core.release(*ticket); });
}

}

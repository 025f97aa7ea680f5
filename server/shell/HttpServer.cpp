#include "server/shell/HttpServer.h"

#include "base/Url.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>

#include <csignal>
#include <map>

namespace ombrix::server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

/// More than the core parks, and fewer than the 1024 files that a process may usually open.
constexpr int MOST_CONNECTIONS = 768;
/// Each address gets a share, so that one client cannot hold every connection. A phone opens a few at a time; all the
/// games on this machine share the loopback address.
constexpr int MOST_CONNECTIONS_PER_ADDRESS = 64;
constexpr auto GREETING_TIME = 10s;
/// For a request's head to arrive, counted from the previous answer. A client that keeps its connection open for
/// nothing is let go as soon.
constexpr auto HEAD_TIME = 5s;
/// For a request's body to arrive after its head, and for a whole answer to leave.
constexpr auto TRANSFER_TIME = 60s;
constexpr auto PAUSE_WHEN_FULL = 100ms;

enum class Origin { Loopback, Network };

awaitable<Response> ask(Core& core, Request request)
{
    struct Answer {
        asio::steady_timer patience;
        std::optional<Response> response;
    };
    const auto executor = co_await asio::this_coro::executor;
    const auto answer = std::make_shared<Answer>(asio::steady_timer(executor, Core::LONGEST_WAIT), std::nullopt);
    const auto ticket = core.handle(std::move(request), [answer](Response response) {
        answer->response = std::move(response);
        answer->patience.cancel();
    });
    if (!answer->response) {
        beast::error_code cancellation;
        co_await answer->patience.async_wait(asio::redirect_error(use_awaitable, cancellation));
        core.release(ticket.value());
    }
    co_return std::move(answer->response).value();
}

http::response<http::string_body> toMessage(Response response, bool keepsAlive)
{
    http::response<http::string_body> message;
    message.result(static_cast<unsigned>(response.status));
    message.set(http::field::content_type, response.contentType);
    message.set("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : response.headers)
        message.set(name, value);
    message.keep_alive(keepsAlive);
    message.body() = std::move(response.body);
    message.prepare_payload();
    return message;
}

/// Ends by throwing when the client leaves, stalls, or sends what is malformed or too big.
template<typename Stream>
awaitable<void> converse(Core& core, Stream& stream, beast::flat_buffer& buffer, Origin origin)
{
    constexpr bool isPlain = std::same_as<Stream, beast::tcp_stream>;

    for (bool keepsAlive = true; keepsAlive;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(Core::LARGEST_BODY);
        beast::get_lowest_layer(stream).expires_after(HEAD_TIME);
        co_await http::async_read_header(stream, buffer, parser, use_awaitable);
        beast::get_lowest_layer(stream).expires_after(TRANSFER_TIME);
        co_await http::async_read(stream, buffer, parser, use_awaitable);
        keepsAlive = parser.keep_alive();

        Request request {
            .method = std::string(parser.get().method_string()),
            .target = std::string(parser.get().target()),
            .body = std::move(parser.get().body()),
            .isFromLoopback = origin == Origin::Loopback,
        };
        // Any web page can make a browser post to plain loopback, so the calls stay behind TLS.
        Response response = Response::notFound();
        if (!isPlain || !decodeUrlComponent(request.target).starts_with("/api/"))
            response = co_await ask(core, std::move(request));

        const auto message = toMessage(std::move(response), keepsAlive);
        beast::get_lowest_layer(stream).expires_after(TRANSFER_TIME);
        co_await http::async_write(stream, message, use_awaitable);
    }
}

awaitable<void> attend(Core& core, asio::ssl::context& tls, tcp::socket socket)
{
    const Origin origin = socket.remote_endpoint().address().is_loopback() ? Origin::Loopback : Origin::Network;
    socket.set_option(tcp::no_delay(true));
    beast::tcp_stream plain(std::move(socket));
    beast::flat_buffer buffer;

    plain.expires_after(GREETING_TIME);
    const bool speaksTls = co_await beast::async_detect_ssl(plain, buffer, use_awaitable);
    if (speaksTls) {
        beast::ssl_stream<beast::tcp_stream> secure(std::move(plain), tls);
        buffer.consume(co_await secure.async_handshake(asio::ssl::stream_base::server, buffer.data(), use_awaitable));
        co_await converse(core, secure, buffer, origin);
        co_await secure.async_shutdown(use_awaitable);
    } else if (origin == Origin::Loopback) {
        co_await converse(core, plain, buffer, origin);
    }
}

}

struct HttpServer::Sockets {
    asio::ssl::context tls { asio::ssl::context::tls_server };
    asio::io_context io { 1 };
    asio::signal_set stopSignals { io, SIGINT, SIGTERM };
    tcp::acceptor acceptor { io };
    int connectionCount = 0;
    std::map<asio::ip::address, int> connectionsByAddress;

    awaitable<void> admit(Core& core)
    {
        asio::steady_timer pause(io);
        while (true) {
            tcp::socket socket(io);
            beast::error_code error;
            if (connectionCount < MOST_CONNECTIONS)
                co_await acceptor.async_accept(socket, asio::redirect_error(use_awaitable, error));
            // Full, or out of files.
            if (!socket.is_open()) {
                pause.expires_after(PAUSE_WHEN_FULL);
                co_await pause.async_wait(use_awaitable);
                continue;
            }
            // Closing at once tells a client beyond its share, where leaving it unaccepted would keep it waiting.
            const auto address = socket.remote_endpoint(error).address();
            if (error || connectionsByAddress[address] >= MOST_CONNECTIONS_PER_ADDRESS)
                continue;
            ++connectionCount;
            ++connectionsByAddress[address];
            asio::co_spawn(io, attend(core, tls, std::move(socket)), [this, address](std::exception_ptr) {
                --connectionCount;
                if (--connectionsByAddress[address] == 0)
                    connectionsByAddress.erase(address);
            });
        }
    }
};

HttpServer::HttpServer(const std::string& address, std::uint16_t port)
    : _sockets(std::make_unique<Sockets>())
{
    try {
        _sockets->acceptor = tcp::acceptor(_sockets->io, { asio::ip::make_address(address), port });
    } catch (const beast::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
    }
}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::port() const
{
    return _sockets->acceptor.local_endpoint().port();
}

bool HttpServer::listensOnLoopback() const
{
    const auto address = _sockets->acceptor.local_endpoint().address();
    return address == asio::ip::address_v4::loopback() || address == asio::ip::address_v6::loopback()
        || address.is_unspecified();
}

void HttpServer::serve(Core& core, const Certificate& certificate)
{
    SSL_CTX_set_min_proto_version(_sockets->tls.native_handle(), TLS1_2_VERSION);
    _sockets->tls.use_certificate_chain_file(certificate.file);
    _sockets->tls.use_private_key_file(certificate.keyFile, asio::ssl::context::pem);

    _sockets->stopSignals.async_wait([this](beast::error_code, int) { _sockets->io.stop(); });
    asio::co_spawn(_sockets->io, _sockets->admit(core), asio::detached);
    _sockets->io.run();
}

}

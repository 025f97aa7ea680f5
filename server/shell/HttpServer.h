#pragma once

#include "server/core/Core.h"
#include "server/shell/Certificate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ombrix::server {

/// Puts a `Core` on a socket, on the calling thread.
///
/// One port speaks HTTPS to everybody. It also speaks plain HTTP to this machine, for the pages that a browser opens,
/// since a browser does not trust our certificate. Bodies, waiting times and the number of connections are bounded.
class HttpServer {
public:
    /// Listens from now on, and holds SIGINT and SIGTERM back for `serve`. Port 0 picks a free one. Throws when the
    /// address is malformed or the port is taken.
    HttpServer(const std::string& address, std::uint16_t port);
    ~HttpServer();

    std::uint16_t port() const;
    /// Whether "localhost" leads here.
    bool listensOnLoopback() const;

    /// Answers requests until SIGINT or SIGTERM, which never interrupt one. Call it once.
    void serve(Core& core, const Certificate& certificate);

private:
    struct Sockets;

    std::unique_ptr<Sockets> _sockets;
};

}

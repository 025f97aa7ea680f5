#pragma once

#include "loopback/LocalBackend.h"
#include "platform/Http.h"
#include "server/core/Core.h"

namespace ombrix {

/// Carries one Scope's requests to a LocalBackend. A request and its answer each take a turn of the loop.
class LoopbackTransport final : public HttpTransport {
public:
    explicit LoopbackTransport(LocalBackend& backend)
        : _backend(backend)
    {
    }

    /// Fails every open transfer.
    void cutConnections();

private:
    struct Connection {
        Ref<HttpTransfer> transfer;
        LocalBackend::Fate fate;
        /// Set while the server holds the request as a long-poll.
        std::optional<server::Core::Ticket> ticket = {};
        DelayedCall nextStep = {};
    };

    void start(const Ref<HttpTransfer>& transfer) override;
    void scopeWillEnd() override;

    void forward(int id);
    void answer(int id, server::Response response);
    void deliver(int id, const server::Response& response);
    void release(int id);
    void close(int id);

    LocalBackend& _backend;
    std::map<int, Connection> _connections;
    int _connectionCount = 0;
};

}

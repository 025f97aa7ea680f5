#pragma once

#include "platform/Http.h"

namespace ombrix {

/// Carries requests over real sockets; it needs a QtEventPump. Certificates are always checked: beside the system's
/// authorities it trusts only the PEM file that the setting "trustedCertificate" names.
class QtHttpTransport final : public HttpTransport {
public:
    QtHttpTransport();
    ~QtHttpTransport() override;

private:
    class Network;

    void start(const Ref<HttpTransfer>& transfer) override;

    std::unique_ptr<Network> _network;
};

}

#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// Who is close by: phones on this server that advertise a peer name under a service type find one another, as those
/// in one room would. An advertisement lasts `LIFETIME` seconds unless it is renewed, so a phone that has gone quiet
/// drops out by itself. Only its own advertiser key withdraws one.
class Nearby {
public:
    static constexpr double LIFETIME = 120;
    static constexpr int MOST_ADVERTISEMENTS = 1000;

    explicit Nearby(Core& core);

private:
    Json advertise(const Call& call);
    Json withdraw(const Call& call);
    Json peers(const Call& call);
    void dropExpired();

    Core& _core;
};

}

#pragma once

#include "base/Url.h"
#include "phone/extensions/PhoneExtension.h"
#include "platform/Timer.h"

#include <set>

namespace ombrix {

/// Players close by are those who advertise on the same server: the assistant advertises the peer name there and
/// renews it, and the discovery asks every few seconds who else advertises under its service type. Each peer found is
/// reported once for each discovery.
class NearbyExtension final : public PhoneExtension {
public:
    /// In milliseconds; well within the server's lifetime of an advertisement.
    static constexpr double RENEWAL_INTERVAL = 60'000;
    static constexpr double LOOK_INTERVAL = 3'000;

    NearbyExtension();

private:
    void startAssistant(const Json& arguments);
    void stopAssistant();
    void startDiscovery(const Json& arguments);
    void stopDiscovery();

    void advertise();
    void look();
    void post(const char* path, FormFields fields, void (NearbyExtension::*onAnswer)(const Json&) = nullptr);
    void onPeers(const Json& answer);

    FormFields _advertisement;
    Timer _renewal { RENEWAL_INTERVAL };

    FormFields _search;
    std::set<std::string> _found;
    Timer _looking { LOOK_INTERVAL };
};

}

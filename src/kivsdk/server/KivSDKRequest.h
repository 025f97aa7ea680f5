#pragma once

#include "kivsdk/server/KivServerRequest.h"

namespace ombrix {

/// A request to the library's back-end, for the library's services.
///
///     return KivSDKRequest::call("/user/get", { { "userIds", ids } }).map(this, &UserService::processAnswer);
class KivSDKRequest final : public KivServerRequest {
public:
    /// Like KivServerRequest::call(). Before Kiv::config() it is sent at once, with no token.
    static RequestFuture call(std::string_view path, Json data = {}, std::string method = POST, double timeout = 0);

    /// For a log-out: every request in flight, to either back-end, fails with REQUEST_PURGED when its answer arrives.
    static void purgeCalls() { purgeInFlight(); }

    /// The environment to use before Kiv knows it. Staging, named here or there, always wins.
    static void setPreInitEnvironment(std::string environment);
};

}

#pragma once

#include "kivsdk/server/RequestBase.h"

namespace ombrix {

class KivApp;

/// The older kind of request, which the game's own calls use. It is made only once Kiv is configured, and shares an
/// identical call that is pending then.
class ServerRequest final : public RequestBase {
public:
    static constexpr auto ERROR_PURGED = "purged";

    /// Calls a path under "/api" of the app, and fails with nothing if there is no app or it has no host. Anything that
    /// contains "http" is taken as a whole address, which needs no app and gets the data alone.
    static Future<Json> call(const std::string& url, Json data = {}, const Ref<KivApp>& app = nullptr,
        std::string method = POST, double timeout = 0);

    /// The same for the library's back-end.
    static Future<Json> sdkCall(const std::string& path, Json data = {}, std::string method = POST, double timeout = 0);

    /// For a log-out: every request in flight fails with ERROR_PURGED when its answer arrives.
    static void purgeCalls();

    /// Tells of every piece of every answer, while monitoring is on.
    static Signal<>& onNetProgress();
    static bool monitorNetProgress();
    static void setMonitorNetProgress(bool isOn);

    ServerRequest(std::string url, const Json& data, std::string method, double timeout);

private:
    static Future<Json> whenConfigured(std::string url, Json data, std::string method, double timeout);

    void init() override;
    void handleResponse(const std::string& text) override;
    void onProgress(const HttpTransfer& transfer) override;

    void logSend() const override;
    void logTransportFailure(HttpFailure failure, Verdict verdict) const override;
    void logFailure(const ServerError& error) const override;
};

}

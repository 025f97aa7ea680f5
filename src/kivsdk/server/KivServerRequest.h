#pragma once

#include "kivsdk/server/KivJSONRequest.h"

namespace ombrix {

class KivApp;
struct Envelope;

/// A request to the back-end of one of the family's apps.
class KivServerRequest : public KivJSONRequest {
public:
    /// Calls `path` under "/api" of the app, which is the running one by default. The token is that of this moment,
    /// but the request waits until Kiv is configured. While an identical call is pending, both share its request.
    static RequestFuture call(std::string_view path, Json data = {}, Ref<KivApp> app = nullptr,
        std::string method = POST, double timeout = 0);

    /// Stands between the scheme and an app's host; empty unless set.
    static std::string hostVersionPrefix();
    static void setHostVersionPrefix(std::string prefix);

    /// The client version to send before Kiv knows it.
    static void setPreInitVersion(std::string version);

    using KivJSONRequest::KivJSONRequest;

protected:
    static RequestFuture post(Envelope envelope, std::string_view path, Json data, std::string method, double timeout);
    static void purgeInFlight();

private:
    void handleResponse(const std::string& text) override;
};

}

#pragma once

#include "base/Json.h"

namespace ombrix {

class KivApp;

/// Where a call to a back-end goes, and in whose name.
struct Envelope {
    std::string baseUrl;
    std::string authToken;
    std::string clientVersion;

    /// For the library's back-end, with the logged-in account's token.
    static Envelope forLibrary(std::string baseUrl);

    /// For an app's back-end. Any app but the running one gets its own token.
    static Envelope forApp(const KivApp& app, std::string_view hostPrefix = {});

    std::string url(std::string_view path) const;

    /// The data with "authToken", "clientVersion" and "apiVersion" added.
    Json wrap(Json data) const;
};

}

#include "kivsdk/server/Envelope.h"

#include "kivsdk/constants/KivSdkConstants.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/app/KivApp.h"

#include <fmt/format.h>

namespace ombrix {

Envelope Envelope::forLibrary(std::string baseUrl)
{
    return { std::move(baseUrl), Kiv::authToken(), Kiv::clientVersion() };
}

Envelope Envelope::forApp(const KivApp& app, std::string_view hostPrefix)
{
    const bool isRunningApp = &app == Kiv::app().get();
    return { fmt::format("https://{}{}", hostPrefix, app.host()), isRunningApp ? Kiv::authToken() : app.authToken(),
        Kiv::clientVersion() };
}

std::string Envelope::url(std::string_view path) const
{
    return fmt::format("{}/api{}", baseUrl, path);
}

Json Envelope::wrap(Json data) const
{
    if (!authToken.empty())
        ensureMember(data, "authToken") = authToken;
    if (!clientVersion.empty())
        ensureMember(data, "clientVersion") = clientVersion;
    ensureMember(data, "apiVersion") = KivSdkConstants::API_VERSION;
    return data;
}

}

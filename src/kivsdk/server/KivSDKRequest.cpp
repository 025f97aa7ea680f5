#include "kivsdk/server/KivSDKRequest.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/Envelope.h"
#include "kivsdk/server/KivSdkConfig.h"

namespace ombrix {

namespace {

struct Statics : Singleton<Statics> {
    std::string preInitEnvironment;
};

std::string serverUrl()
{
    const auto& early = Statics::instance().preInitEnvironment;
    const bool takesEarly = early == Kiv::ENVIRONMENT_STAGE || Kiv::environment().empty();
    return takesEarly ? KivSdkConfig::serverUrlOf(early) : KivSdkConfig::SERVER_URL();
}

}

RequestFuture KivSDKRequest::call(std::string_view path, Json data, std::string method, double timeout)
{
    return post(Envelope::forLibrary(serverUrl()), path, std::move(data), std::move(method), timeout);
}

void KivSDKRequest::setPreInitEnvironment(std::string environment)
{
    Statics::instance().preInitEnvironment = std::move(environment);
}

}

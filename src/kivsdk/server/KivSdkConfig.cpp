#include "kivsdk/server/KivSdkConfig.h"

#include "kivsdk/core/Kiv.h"
#include "platform/Settings.h"

namespace ombrix {

std::string KivSdkConfig::SERVER_URL()
{
    return serverUrlOf(Kiv::environment());
}

std::string KivSdkConfig::serverUrlOf(const std::string& environment)
{
    return Settings::instance().text("backEnds." + (environment.empty() ? Kiv::ENVIRONMENT_PROD : environment));
}

}

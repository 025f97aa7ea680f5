#pragma once

#include <string>

namespace ombrix {

/// Where the library's back-end is: a scheme and a host, from the group "backEnds" of the settings.
class KivSdkConfig {
public:
    /// For the environment that Kiv was configured with.
    static std::string SERVER_URL();

    static std::string serverUrlOf(const std::string& environment);
};

}

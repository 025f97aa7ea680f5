/*
 * Answers questions about the connection by asking the network extension at each call, and turns
 * its CHANGED status into a signal.
 */
#include "managers/MobileNetworkInfo.h"

#include "platform/Extensions.h"

namespace ombrix {

namespace network = extension::network;

MobileNetworkInfo::MobileNetworkInfo()
    : _extension(network::ID)
{
    _extension.status.add(this, [this](const std::string& code, const std::string&) {
        // The signal carries no state, so a listener has to ask isConnected or isOnWifi again.
        if (code == network::CHANGED)
            _changed.dispatch();
    });
}

bool MobileNetworkInfo::isConnected() const
{
    const Json answer = _extension.call(network::IS_CONNECTED);
    return answer.is_null() || isTruthy(answer);
}

bool MobileNetworkInfo::isOnWifi() const
{
    return isTruthy(_extension.call(network::IS_ON_WIFI));
}

}

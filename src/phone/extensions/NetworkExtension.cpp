/*
 * Answers both connection questions from the Device's single online flag and posts a status each
 * time the Device reports a change.
 */
#include "phone/extensions/NetworkExtension.h"

#include "platform/Device.h"

namespace ombrix {

namespace network = extension::network;

NetworkExtension::NetworkExtension()
{
    for (const auto* name : { network::IS_CONNECTED, network::IS_ON_WIFI })
        define(this, name, [] { return Device::instance().isOnline(); });
    Device::instance().onlineChanged.add(this, [this] { postStatus(network::CHANGED); });
}

}

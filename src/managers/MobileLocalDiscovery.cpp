/*
 * Passes the starts and stops of the assistant and of the discovery to the nearby extension, and
 * its reports of peers to one callback. The constructor subscribes onStatus, which lets through
 * FOUND_PEER alone. The callback is set apart from startDiscovery, and peers reported while there
 * is none are dropped.
 */
#include "managers/MobileLocalDiscovery.h"

#include "platform/Extensions.h"

namespace ombrix {

namespace nearby = extension::nearby;

MobileLocalDiscovery::MobileLocalDiscovery()
    : _extension(nearby::ID)
{
    _extension.status.add(this, &MobileLocalDiscovery::onStatus);
}

void MobileLocalDiscovery::startAssistant(const std::string& serviceType, const std::string& peerName)
{
    _extension.call(nearby::START_ASSISTANT, serviceType, peerName);
}

void MobileLocalDiscovery::stopAssistant()
{
    _extension.call(nearby::STOP_ASSISTANT);
}

void MobileLocalDiscovery::startDiscovery(const std::string& serviceType, const std::string& peerName)
{
    _extension.call(nearby::START_DISCOVERY, serviceType, peerName);
}

void MobileLocalDiscovery::stopDiscovery()
{
    _extension.call(nearby::STOP_DISCOVERY);
    // Peers reported late are dropped from here on, and the next discovery needs its callback set
    // again.
    _onFoundPeer = nullptr;
}

void MobileLocalDiscovery::onStatus(const std::string& code, const std::string& peerName)
{
    // A copy, since the callback may stop the discovery.
    if (const auto callback = _onFoundPeer; callback && code == nearby::FOUND_PEER)
        callback(peerName);
}

}

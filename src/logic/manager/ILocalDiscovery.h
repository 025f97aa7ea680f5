#pragma once

#include <functional>
#include <string>

namespace ombrix {

/// Finds the devices close by that advertise a service, and advertises this one to them.
class ILocalDiscovery {
public:
    using FoundPeerCallback = std::function<void(const std::string& peerName)>;

    virtual ~ILocalDiscovery() = default;

    virtual bool isSupported() const = 0;

    /// The assistant is what advertises.
    virtual void startAssistant(const std::string& serviceType, const std::string& peerName) = 0;
    virtual void stopAssistant() = 0;

    virtual void startDiscovery(const std::string& serviceType, const std::string& peerName) = 0;
    /// Also forgets the callback.
    virtual void stopDiscovery() = 0;
    virtual void setFoundPeerCallback(FoundPeerCallback callback) = 0;
};

}

/*
 * Declares local discovery as a thin layer over one extension and one stored callback. Set the
 * callback before starting a discovery, or the first peers may go unreported.
 */
#pragma once

#include "logic/manager/ILocalDiscovery.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// Players close by, through the nearby-peer extension.
class MobileLocalDiscovery final : public Owner, public ILocalDiscovery {
public:
    MobileLocalDiscovery();

    bool isSupported() const override { return _extension.isSupported(); }

    void startAssistant(const std::string& serviceType, const std::string& peerName) override;
    void stopAssistant() override;
    void startDiscovery(const std::string& serviceType, const std::string& peerName) override;
    void stopDiscovery() override;
    // Replaces the callback set before; an empty one turns the reports off.
    void setFoundPeerCallback(FoundPeerCallback callback) override { _onFoundPeer = std::move(callback); }

private:
    void onStatus(const std::string& code, const std::string& peerName);

    NativeExtension _extension;
    // Empty until it is set, and again after stopDiscovery.
    FoundPeerCallback _onFoundPeer;
};

}

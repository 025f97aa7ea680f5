#pragma once

#include "kivsdk/natives/INetworkInfo.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// The phone's connection. A phone that cannot tell counts as connected, so that requests are at least tried.
class MobileNetworkInfo final : public Owner, public INetworkInfo {
public:
    MobileNetworkInfo();

    bool isConnected() const override;
    bool isOnWifi() const override;
    Signal<>& networkChanged() override { return _changed; }

private:
    NativeExtension _extension;
    Signal<> _changed;
};

}

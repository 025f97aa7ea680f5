#pragma once

#include "base/Signal.h"

namespace ombrix {

/// Whether the device has a network. It says nothing about any server.
class INetworkInfo {
public:
    virtual ~INetworkInfo() = default;

    virtual bool isConnected() const = 0;
    virtual bool isOnWifi() const = 0;

    /// Either answer may have changed.
    virtual Signal<>& networkChanged() = 0;
};

}

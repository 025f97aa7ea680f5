#pragma once

#include "base/Future.h"

namespace ombrix {

/// The device's own alert.
class INativePopUp {
public:
    virtual ~INativePopUp() = default;

    virtual bool isSupported() const = 0;
    /// Does not wait for the player.
    virtual Future<Unit> showPopUp(const std::string& infoType) = 0;
};

}

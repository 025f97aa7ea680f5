#pragma once

#include "kivsdk/natives/IDeviceUtil.h"
#include "nativeExtensions/DeviceCapabilities.h"

namespace ombrix {

class MobileDeviceUtil final : public Owner, public IDeviceUtil {
public:
    /// Begins with a blank, since the library appends it to the manufacturer.
    std::string getDeviceModel() const override { return " " + DeviceCapabilities::instance().getDeviceModel(); }
};

}

/*
 * Abstract access to the device's model, given as text.
 */
#pragma once

#include <string>

namespace ombrix {

class IDeviceUtil {
public:
    virtual ~IDeviceUtil() = default;

    virtual std::string getDeviceModel() const = 0;
};

}

#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// Identifiers that stay the same for as long as the profile's folder exists. Only iOS has a vendor identifier.
class DeviceIdExtension final : public PhoneExtension {
public:
    DeviceIdExtension();
};

}

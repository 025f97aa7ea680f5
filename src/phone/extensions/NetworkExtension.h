#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// The phone is on Wi-Fi unless its Device is switched offline. The desktop's own connection plays no part, since the
/// server may well be on the same machine.
class NetworkExtension final : public PhoneExtension {
public:
    NetworkExtension();
};

}

#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// A phone with a WebBrowser and no other app: it sends no text messages and posts to no network.
class CapabilitiesExtension final : public PhoneExtension {
public:
    CapabilitiesExtension();
};

}

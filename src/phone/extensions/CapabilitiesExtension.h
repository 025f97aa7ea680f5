#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// A phone with a WebBrowser and no other app: it sends no text messages and posts to no network. Its store is a
/// page of the local server.
class CapabilitiesExtension final : public PhoneExtension {
public:
    CapabilitiesExtension();
};

}

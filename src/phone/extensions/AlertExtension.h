#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// Shows each alert as an AlertView.
class AlertExtension final : public PhoneExtension {
public:
    AlertExtension();
};

}

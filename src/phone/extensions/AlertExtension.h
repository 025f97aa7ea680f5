#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// Shows each alert as a SystemSheet with one button, "alert.panel.button".
class AlertExtension final : public PhoneExtension {
public:
    static constexpr auto NAME = "alert";

    AlertExtension();
};

}

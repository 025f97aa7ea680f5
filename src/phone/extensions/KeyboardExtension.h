#pragma once

#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// Measures the SoftKeyboard. That never pans the view, so there is no panning to switch off.
class KeyboardExtension final : public PhoneExtension {
public:
    KeyboardExtension();
};

}

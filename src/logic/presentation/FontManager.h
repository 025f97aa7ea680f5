#pragma once

#include "base/Owner.h"

#include <string_view>

namespace ombrix {

class TextField;

/// Sets texts that may be in any script, such as names.
class FontManager {
public:
    /// When the field's font lacks a character, the field changes for good to the first embedded font that has them
    /// all, or else to the device's. The field may be null.
    static void setFormatedText(const Ref<TextField>& field, std::string_view text);
};

}

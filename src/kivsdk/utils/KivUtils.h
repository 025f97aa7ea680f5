#pragma once

#include "base/Json.h"
#include "base/Url.h"

namespace ombrix {

/// Form encoding, and the checks of what a user types.
class KivUtils {
public:
    /// One variable for each member that is not null: a text as it is, anything else as JSON text.
    static FormFields objectToURLVariables(const Json& object);

    /// The values of an object or a list, as a list.
    static Json toArray(const Json& iterable);

    static bool hasKeys(const Json& object) { return object.is_structured() && !object.empty(); }

    /// An optional "+", then three or more digits, blanks, parentheses and hyphens.
    static bool isValidPhoneNumber(std::string_view text);

    /// One line whose name and domain each begin with a letter or a digit, and which ends in a dot and 2 to 4 letters,
    /// digits or underscores.
    static bool isValidEmailAddress(std::string_view text);
};

}

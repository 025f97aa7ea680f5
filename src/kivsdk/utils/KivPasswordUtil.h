#pragma once

#include <string>
#include <string_view>

namespace ombrix {

class KivPasswordUtil {
public:
    /// What travels in place of a password: the SHA-256 digest of its UTF-8 bytes followed by the setting
    /// "passwordSuffix", which the back-ends share.
    static std::string hash(std::string_view password);
};

}

#pragma once

#include "phone/Keychain.h"
#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// One group's secret texts, in the keychain. Every edition on the profile reads the same file.
class SharedStoreExtension final : public PhoneExtension {
public:
    explicit SharedStoreExtension(const std::string& group);

private:
    Keychain _keychain;
};

}

#pragma once

#include "phone/extensions/PhoneExtension.h"

#include <filesystem>

namespace ombrix {

/// One group's secret texts, as a sealed file in the profile's folder "keychain". Every edition on the profile reads
/// the same file, and each change is written at once.
class SharedStoreExtension final : public PhoneExtension {
public:
    explicit SharedStoreExtension(const std::string& group);

private:
    Json read() const;
    /// Null removes the value.
    void write(const std::string& key, const Json& value) const;

    std::filesystem::path _file;
};

}

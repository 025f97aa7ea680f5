#pragma once

#include "base/Json.h"

#include <filesystem>

namespace ombrix {

/// Secret values under names, as one sealed file in the profile's folder "keychain". Each change is saved at once, in
/// the background, and read back as it stands.
class Keychain {
public:
    explicit Keychain(const std::string& group);

    /// An object, empty when the file is missing or cannot be unsealed.
    Json read() const;
    Json value(const std::string& key) const { return member(read(), key); }
    /// Null removes the value.
    void write(const std::string& key, const Json& value) const;

private:
    std::filesystem::path _file;
    /// The file as last read and what it unsealed to: the same file is not unsealed again.
    mutable std::string _sealed;
    mutable Json _values = Json::object();
};

}

#pragma once

#include "base/Scope.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

/// The phone's key store. It seals tokens before they go into a file, with a key that is the profile's own and lies
/// outside the folders that the app stores in.
class Secrets : public Singleton<Secrets> {
public:
    /// Reads the profile's key, or makes one. If that cannot be saved, what is sealed stays readable for this run only.
    Secrets();
    ~Secrets() override;

    /// Letters, digits, "-" and "_", different at each call.
    std::string seal(std::string_view text) const;

    /// Nothing for a text that this profile did not seal, or that was altered since.
    std::optional<std::string> unseal(std::string_view sealed) const;

    /// A new key for another party to check, in the same letters as a sealed text. Unlike `Random`, no seed replays it.
    std::string newKey() const;

private:
    std::array<unsigned char, 32> _key {};
};

}

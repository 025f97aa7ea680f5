#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// Clients send a digest in place of the password; it is hashed again with Argon2 before it is stored.
class Passwords {
public:
    explicit Passwords(Core& core);

    /// The digest that a client makes of a password.
    std::string digestOf(std::string_view password) const;

    bool isSet(UserId user) const;
    void set(UserId user, std::string_view digest);

    /// Counts a wrong digest. After a few in a row, throws "TOO_FREQUENT_ATTEMPTS" for a time that doubles with each.
    bool verify(UserId user, std::string_view digest);

private:
    Core& _core;
};

}

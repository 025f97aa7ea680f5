#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// An e-mail address or phone number in its one spelling: lower case, or without blanks, brackets and hyphens.
struct Address {
    static constexpr std::string_view EMAIL = "email";
    static constexpr std::string_view PHONE = "phoneNumber";

    static std::optional<Address> email(std::string_view text);
    static std::optional<Address> phone(std::string_view text);
    /// Throws "INVALID_EMAIL".
    static Address emailIn(const Call& call, std::string_view field = "email");
    /// The call's "phoneNumber". Throws "INVALID_PHONE_NUMBER".
    static Address phoneIn(const Call& call);

    std::string_view type() const { return text.find('@') == std::string::npos ? PHONE : EMAIL; }

    std::string text;
};

/// Whose each address is. An address belongs to one user from the moment they give it, and stays a reminder to them
/// until they have verified it.
class Addresses {
public:
    explicit Addresses(Core& core);

    std::optional<UserId> ownerOf(const Address& address) const;
    bool isVerified(const Address& address) const;

    void add(UserId user, const Address& address);
    /// Returns false when it was verified before.
    bool verify(const Address& address);
    void remove(const Address& address);
    void makePrimary(const Address& address);

    /// The primary one first.
    std::vector<std::string> verified(UserId user, std::string_view type) const;
    /// An unverified one when the user has no other.
    std::optional<std::string> mainEmailOf(UserId user) const;
    /// The reminder records of the unverified ones, by address.
    Json reminders(UserId user) const;

private:
    Core& _core;
};

}

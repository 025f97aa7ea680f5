#pragma once

#include <string>
#include <string_view>

/// An identifier reaches a person: one of these prefixes, followed directly by the value.
namespace ombrix::UserIdentifier {

inline constexpr auto KIV_ID = "kivId_";
inline constexpr auto EMAIL = "email_";
inline constexpr auto PHONE_NUMBER = "phoneNumber_";
inline constexpr auto FACEBOOK_ID = "facebookId_";

/// Before an identifier, this makes the user id of somebody who has no account yet.
inline constexpr auto PENDING = "pending_";

/// Empty for an identifier with another prefix.
inline std::string valueOf(std::string_view identifier, std::string_view prefix)
{
    return std::string(identifier.starts_with(prefix) ? identifier.substr(prefix.size()) : "");
}

}

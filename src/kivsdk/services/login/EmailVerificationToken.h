#pragma once

#include <string>

namespace ombrix {

/// The token in the link of a verification mail.
struct EmailVerificationToken {
    static constexpr auto STATUS_UNKNOWN = "EmailVerificationToken.STATUS_UNKNOWN";
    static constexpr auto STATUS_NO_PASSWORD = "EmailVerificationToken.STATUS_NO_PASSWORD";
    static constexpr auto STATUS_CONFIRMED = "EmailVerificationToken.STATUS_CONFIRMED";
    static constexpr auto STATUS_ALREADY_CONFIRMED = "EmailVerificationToken.STATUS_ALREADY_CONFIRMED";

    std::string token;
    std::string status = STATUS_UNKNOWN;
    std::string email;
};

}

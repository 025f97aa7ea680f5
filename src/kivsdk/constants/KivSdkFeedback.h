#pragma once

/// Results of the account service's checks of user names and e-mail addresses.
namespace ombrix::KivSdkFeedback {

inline constexpr auto NO_FEEDBACK = "noFeedback";
inline constexpr auto LOADING = "loading";
inline constexpr auto SUCCESS = "success";
inline constexpr auto SERVER_ERROR = "serverError";
inline constexpr auto USERNAME_DEFAULT_FORMAT_ERROR = "usernameDefaultFormatError";
// NOLINTNEXTLINE(bugprone-reserved-identifier): the prefix in question is "kiv_".
inline constexpr auto USERNAME_KIV__RESERVED_ERROR = "usernameKiv_ReservedError";
inline constexpr auto USERNAME_FIRST_CHARACTER_ERROR = "usernameFirstCharacterError";
inline constexpr auto USERNAME_TOO_SHORT_ERROR = "usernameTooShort";
inline constexpr auto USERNAME_TOO_LONG_ERROR = "usernameTooLong";
inline constexpr auto USERNAME_ALREADY_CHANGED_ERROR = "usernameAlreadyChangedError";
inline constexpr auto ALREADY_TAKEN = "ALREADY_TAKEN";

}

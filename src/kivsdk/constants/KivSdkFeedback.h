#pragma once

/// Results of the account service's checks of user names and e-mail addresses.
namespace ombrix::kivsdk::KivSdkFeedback {

inline constexpr char NO_FEEDBACK[] = "noFeedback";
inline constexpr char LOADING[] = "loading";
inline constexpr char SUCCESS[] = "success";
inline constexpr char SERVER_ERROR[] = "serverError";
inline constexpr char USERNAME_DEFAULT_FORMAT_ERROR[] = "usernameDefaultFormatError";
// NOLINTNEXTLINE(bugprone-reserved-identifier): the prefix in question is "kiv_".
inline constexpr char USERNAME_KIV__RESERVED_ERROR[] = "usernameKiv_ReservedError";
inline constexpr char USERNAME_FIRST_CHARACTER_ERROR[] = "usernameFirstCharacterError";
inline constexpr char USERNAME_TOO_SHORT_ERROR[] = "usernameTooShort";
inline constexpr char USERNAME_TOO_LONG_ERROR[] = "usernameTooLong";
inline constexpr char USERNAME_ALREADY_CHANGED_ERROR[] = "usernameAlreadyChangedError";
inline constexpr char ALREADY_TAKEN[] = "ALREADY_TAKEN";

}

#pragma once

/// Failure codes. The back-ends answer with the same texts that the client raises itself.
namespace ombrix::kivsdk::KivSdkErrors {

inline constexpr char DEPRECATED_API_VERSION[] = "DEPRECATED_API_VERSION";
inline constexpr char NOT_CONNECTED[] = "NOT_CONNECTED_ERROR";
inline constexpr char AUTHENTICATION_FAILED[] = "AUTHENTICATION_FAILED";
inline constexpr char UNKNOWN_USER[] = "UNKNOWN_USER";
inline constexpr char SERVER_ERROR[] = "SERVER_ERROR";
inline constexpr char INVALID_INPUT[] = "INVALID_INPUT";
inline constexpr char REQUEST_TIMEOUT[] = "REQUEST_TIMEOUT";
inline constexpr char REQUEST_PURGED[] = "REQUEST_PURGED";
inline constexpr char INVALID_EMAIL[] = "INVALID_EMAIL";
inline constexpr char INVALID_PHONE_NUMBER[] = "INVALID_PHONE_NUMBER";
inline constexpr char INVALID_VERIFICATION_CODE[] = "INVALID_VERIFICATION_CODE";
inline constexpr char USER_ALREADY_EXISTS[] = "USER_ALREADY_EXISTS";
inline constexpr char USERNAME_ALREADY_TAKEN[] = "ALREADY_TAKEN";
inline constexpr char UNVERIFIED_USER_ALREADY_EXISTS[] = "UNVERIFIED_USER_ALREADY_EXISTS";
inline constexpr char USER_NOT_FOUND[] = "USER_NOT_FOUND";
inline constexpr char INVALID_PASSWORD[] = "INVALID_PASSWORD";
inline constexpr char TOO_FREQUENT_ATTEMPTS[] = "TOO_FREQUENT_ATTEMPTS";
inline constexpr char CANCELLED_BY_USER[] = "CANCELLED_BY_USER";
inline constexpr char CANCELLED_BY_SYSTEM[] = "CANCELLED_BY_SYSTEM";
inline constexpr char FACEBOOK_ERROR[] = "FACEBOOK_ERROR";
inline constexpr char ACCOUNT_CONFLICT[] = "ACCOUNT_CONFLICT";
inline constexpr char WRONG_APP_ID[] = "WRONG_APP_ID";
inline constexpr char LINKED_TO_ANOTHER_ACCOUNT[] = "LINKED_TO_ANOTHER_ACCOUNT";
inline constexpr char NOT_EXPECTED_ACCOUNT[] = "NOT_EXPECTED_ACCOUNT";
inline constexpr char ALREADY_LINKED[] = "ALREADY_LINKED";
inline constexpr char INVALID_FB_TOKEN[] = "INVALID_FB_TOKEN";
inline constexpr char NEED_FALLBACK_EMAIL[] = "NEED_FALLBACK_EMAIL";
inline constexpr char VERIFICATION_SENDING_FAILED[] = "VERIFICATION_SENDING_FAILED";
inline constexpr char USERNAME_LOCKED[] = "USERNAME_LOCKED";
inline constexpr char NOT_AVAILABLE[] = "NOT_AVAILABLE";
inline constexpr char TOO_MANY_EMAILS[] = "TOO_MANY_EMAILS";
inline constexpr char PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR[]
    = "PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR";
inline constexpr char PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR[]
    = "PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR";
inline constexpr char VERIFICATION_SMS_ERROR[] = "VERIFICATION_SMS_ERROR";
inline constexpr char PENDING_REMINDER_ERROR_SENDING[] = "SENDING_FAILED";
inline constexpr char REQUIRE_VERIFIED_EMAIL[] = "REQUIRE_VERIFIED_EMAIL";
inline constexpr char MESSAGE_NOT_PREPARED_FOR_SENDING[] = "MESSAGE_NOT_PREPARED_FOR_SENDING";
inline constexpr char MESSAGE_ALREADY_SENT[] = "MESSAGE_ALREADY_SENT";

}

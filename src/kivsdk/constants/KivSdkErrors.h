#pragma once

/// Failure codes. The back-ends answer with the same texts that the client raises itself.
namespace ombrix::KivSdkErrors {

inline constexpr auto DEPRECATED_API_VERSION = "DEPRECATED_API_VERSION";
inline constexpr auto NOT_CONNECTED = "NOT_CONNECTED_ERROR";
inline constexpr auto AUTHENTICATION_FAILED = "AUTHENTICATION_FAILED";
inline constexpr auto UNKNOWN_USER = "UNKNOWN_USER";
inline constexpr auto SERVER_ERROR = "SERVER_ERROR";
inline constexpr auto INVALID_INPUT = "INVALID_INPUT";
inline constexpr auto REQUEST_TIMEOUT = "REQUEST_TIMEOUT";
inline constexpr auto REQUEST_PURGED = "REQUEST_PURGED";
inline constexpr auto INVALID_EMAIL = "INVALID_EMAIL";
inline constexpr auto INVALID_PHONE_NUMBER = "INVALID_PHONE_NUMBER";
inline constexpr auto INVALID_VERIFICATION_CODE = "INVALID_VERIFICATION_CODE";
inline constexpr auto USER_ALREADY_EXISTS = "USER_ALREADY_EXISTS";
inline constexpr auto USERNAME_ALREADY_TAKEN = "ALREADY_TAKEN";
inline constexpr auto UNVERIFIED_USER_ALREADY_EXISTS = "UNVERIFIED_USER_ALREADY_EXISTS";
inline constexpr auto USER_NOT_FOUND = "USER_NOT_FOUND";
inline constexpr auto INVALID_PASSWORD = "INVALID_PASSWORD";
inline constexpr auto TOO_FREQUENT_ATTEMPTS = "TOO_FREQUENT_ATTEMPTS";
inline constexpr auto CANCELLED_BY_USER = "CANCELLED_BY_USER";
inline constexpr auto CANCELLED_BY_SYSTEM = "CANCELLED_BY_SYSTEM";
inline constexpr auto FACEBOOK_ERROR = "FACEBOOK_ERROR";
inline constexpr auto ACCOUNT_CONFLICT = "ACCOUNT_CONFLICT";
inline constexpr auto WRONG_APP_ID = "WRONG_APP_ID";
inline constexpr auto LINKED_TO_ANOTHER_ACCOUNT = "LINKED_TO_ANOTHER_ACCOUNT";
inline constexpr auto NOT_EXPECTED_ACCOUNT = "NOT_EXPECTED_ACCOUNT";
inline constexpr auto ALREADY_LINKED = "ALREADY_LINKED";
inline constexpr auto INVALID_FB_TOKEN = "INVALID_FB_TOKEN";
inline constexpr auto NEED_FALLBACK_EMAIL = "NEED_FALLBACK_EMAIL";
inline constexpr auto VERIFICATION_SENDING_FAILED = "VERIFICATION_SENDING_FAILED";
inline constexpr auto USERNAME_LOCKED = "USERNAME_LOCKED";
inline constexpr auto NOT_AVAILABLE = "NOT_AVAILABLE";
inline constexpr auto TOO_MANY_EMAILS = "TOO_MANY_EMAILS";
inline constexpr auto PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR
    = "PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR";
inline constexpr auto PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR
    = "PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR";
inline constexpr auto VERIFICATION_SMS_ERROR = "VERIFICATION_SMS_ERROR";
inline constexpr auto PENDING_REMINDER_ERROR_SENDING = "SENDING_FAILED";
inline constexpr auto REQUIRE_VERIFIED_EMAIL = "REQUIRE_VERIFIED_EMAIL";
inline constexpr auto MESSAGE_NOT_PREPARED_FOR_SENDING = "MESSAGE_NOT_PREPARED_FOR_SENDING";
inline constexpr auto MESSAGE_ALREADY_SENT = "MESSAGE_ALREADY_SENT";
inline constexpr auto NOT_CONNECTED_TO_FACEBOOK = "NOT_CONNECTED_TO_FACEBOOK";
/// The back-ends' answer for a record, contact or group that is gone or not the player's.
inline constexpr auto NOT_FOUND = "NOT_FOUND";
inline constexpr auto NOT_YOUR_TURN = "NOT_YOUR_TURN";

}

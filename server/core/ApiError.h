#pragma once

#include "base/Json.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix::server {

/// Throwing one undoes the request's writes and answers `{"error": CODE}`. A handler whose writes must outlast the
/// failure (a wrong password is counted) returns `answer()` instead.
class ApiError : public std::exception {
public:
    explicit ApiError(std::string_view code, Json details = Json::object())
        : _code(code)
        , _details(std::move(details))
    {
    }

    Json answer() const
    {
        Json answer = { { "error", _code } };
        answer.update(_details);
        return answer;
    }

    const char* what() const noexcept override { return _code.c_str(); }

private:
    std::string _code;
    Json _details;
};

namespace errors {

inline constexpr std::string_view ACCOUNT_CONFLICT = "ACCOUNT_CONFLICT";
inline constexpr std::string_view ALREADY_LINKED = "ALREADY_LINKED";
inline constexpr std::string_view ALREADY_TAKEN = "ALREADY_TAKEN";
/// Makes the client log out, so it is for a bad token and nothing else.
inline constexpr std::string_view AUTHENTICATION_FAILED = "AUTHENTICATION_FAILED";
inline constexpr std::string_view INVALID_EMAIL = "INVALID_EMAIL";
inline constexpr std::string_view INVALID_FB_TOKEN = "INVALID_FB_TOKEN";
inline constexpr std::string_view INVALID_INPUT = "INVALID_INPUT";
inline constexpr std::string_view INVALID_PASSWORD = "INVALID_PASSWORD";
inline constexpr std::string_view INVALID_PHONE_NUMBER = "INVALID_PHONE_NUMBER";
inline constexpr std::string_view INVALID_VERIFICATION_CODE = "INVALID_VERIFICATION_CODE";
inline constexpr std::string_view LINKED_TO_ANOTHER_ACCOUNT = "LINKED_TO_ANOTHER_ACCOUNT";
inline constexpr std::string_view MESSAGE_DATA_TOO_LARGE = "MESSAGE_DATA_TOO_LARGE";
/// One of the two players has blocked the other.
inline constexpr std::string_view NOT_AVAILABLE = "NOT_AVAILABLE";
/// The route, contact, group or record does not exist, or is not the caller's: the answer does not tell which.
inline constexpr std::string_view NOT_FOUND = "NOT_FOUND";
inline constexpr std::string_view PHONE_NUMBER_IS_MINE = "PHONE_NUMBER_ALREADY_PAIRED_WITH_MY_ACCOUNT_ERROR";
inline constexpr std::string_view PHONE_NUMBER_IS_TAKEN = "PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR";
inline constexpr std::string_view REQUIRE_VERIFIED_EMAIL = "REQUIRE_VERIFIED_EMAIL";
inline constexpr std::string_view SERVER_ERROR = "SERVER_ERROR";
inline constexpr std::string_view TOO_FREQUENT_ATTEMPTS = "TOO_FREQUENT_ATTEMPTS";
inline constexpr std::string_view TOO_MANY_EMAILS = "TOO_MANY_EMAILS";
inline constexpr std::string_view USERNAME_LOCKED = "USERNAME_LOCKED";
inline constexpr std::string_view USER_ALREADY_EXISTS = "USER_ALREADY_EXISTS";
inline constexpr std::string_view USER_NOT_FOUND = "USER_NOT_FOUND";

}

/// Throws `ApiError(code)` unless the condition holds.
inline void require(bool condition, std::string_view code = errors::INVALID_INPUT)
{
    if (!condition)
        throw ApiError(code);
}

/// The value, or `ApiError(code)` when there is none.
template<typename T>
T required(std::optional<T> value, std::string_view code = errors::INVALID_INPUT)
{
    require(value.has_value(), code);
    return *std::move(value);
}

}

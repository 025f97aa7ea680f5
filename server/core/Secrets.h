#pragma once

#include "server/core/Options.h"

#include <string>
#include <string_view>

namespace ombrix::server {

/// 256 random bits as URL-safe text.
std::string randomToken();
std::string randomDigits(int count);

/// SHA-256 in lower-case hexadecimal. Tokens are stored this way: being random, they need no slower hash.
std::string sha256(std::string_view text);

/// Argon2id, with its salt and cost inside the result.
std::string hashPassword(std::string_view password, PasswordCost cost);
bool passwordMatches(std::string_view password, const std::string& hash);

}

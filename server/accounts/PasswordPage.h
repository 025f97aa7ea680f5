#pragma once

#include "server/core/Http.h"

#include <string_view>

/// The pages that a mailed link leads to.
namespace ombrix::server::password_page {

inline constexpr std::string_view PATH = "/account/password";
inline constexpr std::size_t SHORTEST_PASSWORD = 6;

/// Posts "token" and "password" to `PATH`. The token must be one of ours: it goes into the page as it is.
Response form(std::string_view token, bool wasTooShort);
Response done();
Response expired();

}

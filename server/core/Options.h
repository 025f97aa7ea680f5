#pragma once

#include "base/Installation.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ombrix::server {

/// What hashing one password with Argon2 may spend.
struct PasswordCost {
    unsigned long long passes;
    std::size_t memoryBytes;
};

inline constexpr PasswordCost INTERACTIVE_PASSWORD_COST = { .passes = 2, .memoryBytes = 64 << 20 };
/// For tests and tools, whose passwords protect nothing.
inline constexpr PasswordCost CHEAPEST_PASSWORD_COST = { .passes = 1, .memoryBytes = 8 << 10 };

struct Options {
    /// Holds the database and the mail outbox. Created when missing.
    std::filesystem::path dataDirectory;
    /// Holds the baked catalogue, its photos and the static pages.
    std::filesystem::path bucketDirectory = assetsDirectory() / "bucket";
    /// Seconds since the epoch.
    std::function<double()> clock;
    /// The name and port under which clients reach the server.
    std::string host = "localhost:47443";
    /// Where links meant for a browser lead, without a trailing slash; `origin()` when empty.
    std::string browserOrigin = {};
    /// What clients append to a password before they digest it. The set-password page must do the same.
    std::string passwordSuffix = "Blue Owl was clever!";
    PasswordCost passwordCost = INTERACTIVE_PASSWORD_COST;
    /// When false, an answered write still survives a killed process, but perhaps not a power cut.
    bool syncsToDisk = true;
    /// Lets the social network's log-in sheet, which asks for no password, be used from other machines.
    bool opensSocialLogIn = false;
    /// Takes a line about each fault of the server's own. Lines never hold a request's fields.
    std::function<void(std::string_view)> logFault = {};

    std::string origin() const { return "https://" + host; }
    std::string linkOrigin() const { return browserOrigin.empty() ? origin() : browserOrigin; }
};

}

/*
 * Stores one password hash for each user and slows down guessing. Callers pass the client's
 * digest, not the password; digestOf makes the same digest on the server from a plain password.
 * Failures and the end of the lock sit in the user's row, so they outlast a restart.
 */
#include "server/accounts/Passwords.h"

#include "server/core/Secrets.h"

#include <algorithm>
#include <cmath>

namespace ombrix::server {

namespace {

constexpr int FREE_FAILURES = 5;
constexpr double FIRST_LOCK_SECONDS = 30;
constexpr double LONGEST_LOCK_SECONDS = 3600;

// The fifth failure in a row locks for 30 s, the sixth for 60, the seventh for 120; the twelfth
// would give 3840 and is cut to 3600.
double lockEnd(int failures, double now)
{
    return failures < FREE_FAILURES
        ? 0
        : now + std::min(std::ldexp(FIRST_LOCK_SECONDS, failures - FREE_FAILURES), LONGEST_LOCK_SECONDS);
}

}

Passwords::Passwords(Core& core)
    : _core(core)
{
    core.db().migrate("passwords", { R"(
        CREATE TABLE passwords (
            user INTEGER PRIMARY KEY REFERENCES users,
            hash TEXT NOT NULL,
            failures INTEGER NOT NULL DEFAULT 0,
            locked_until REAL NOT NULL DEFAULT 0))" });
}

std::string Passwords::digestOf(std::string_view password) const
{
    return sha256(std::string(password) + _core.options().passwordSuffix);
}

bool Passwords::isSet(UserId user) const
{
    return _core.db().exists("SELECT 1 FROM passwords WHERE user = ?", user);
}

void Passwords::set(UserId user, std::string_view digest)
{
    // REPLACE writes a whole new row, so a new password also resets the failures and lifts a lock.
    _core.db().run(
        "REPLACE INTO passwords (user, hash) VALUES (?, ?)", user, hashPassword(digest, _core.options().passwordCost));
}

bool Passwords::verify(UserId user, std::string_view digest)
{
    const auto row = _core.db().find<std::string, int, double>(
        "SELECT hash, failures, locked_until FROM passwords WHERE user = ?", user);
    if (!row)
        return false;
    const auto& [hash, earlierFailures, lockedUntil] = *row;
    // Comes before the comparison, so during a lock the right digest is refused too, and no
    // attempt is counted.
    require(_core.now() >= lockedUntil, errors::TOO_FREQUENT_ATTEMPTS);

    const bool isRight = passwordMatches(digest, hash);
    const int failures = isRight ? 0 : earlierFailures + 1;
    _core.db().run("UPDATE passwords SET failures = ?, locked_until = ? WHERE user = ?", failures,
        lockEnd(failures, _core.now()), user);
    return isRight;
}

}

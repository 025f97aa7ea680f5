/*
 * Opens, looks up and ends log-in sessions. A token leaves open in plain form once, and the table
 * keeps only its digest, so every lookup hashes the token first. The constructor also gives the
 * core its way of turning a token into a user.
 */
#include "server/accounts/Sessions.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

Sessions::Sessions(Core& core)
    : _core(core)
{
    core.db().migrate("sessions",
        { R"(
        CREATE TABLE sessions (token_digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users, opened_at REAL NOT NULL);
        CREATE INDEX sessions_by_user ON sessions (user))",
            "ALTER TABLE sessions ADD COLUMN build_kind TEXT" });
    // The callback holds a plain pointer to this object, which must therefore stay in place for as
    // long as the core may authenticate.
    core.setAuthenticator([this](std::string_view token) {
        return _core.db().find<UserId>("SELECT user FROM sessions WHERE token_digest = ?", digestOf(token));
    });
}

std::string Sessions::digestOf(std::string_view token)
{
    return sha256(token);
}

std::string Sessions::open(UserId user)
{
    std::string token = randomToken();
    _core.db().run(
        "INSERT INTO sessions (token_digest, user, opened_at) VALUES (?, ?, ?)", digestOf(token), user, _core.now());
    return token;
}

void Sessions::setBuildKind(std::string_view token, std::string_view kind)
{
    _core.db().run("UPDATE sessions SET build_kind = ? WHERE token_digest = ?", kind, digestOf(token));
}

// coalesce covers a session that has not named its kind, value_or a token without a session.
std::string Sessions::buildKindOf(std::string_view token) const
{
    return _core.db()
        .find<std::string>("SELECT coalesce(build_kind, '') FROM sessions WHERE token_digest = ?", digestOf(token))
        .value_or("");
}

void Sessions::close(std::string_view token)
{
    // RETURNING yields only rows that were really deleted, so the hook does not run for an unknown
    // token.
    for (const auto& digest : _core.db().all<std::string>(
             "DELETE FROM sessions WHERE token_digest = ? RETURNING token_digest", digestOf(token)))
        ended.run(digest);
}

void Sessions::closeAll(UserId user, std::string_view keptToken)
{
    for (const auto& digest :
        _core.db().all<std::string>("DELETE FROM sessions WHERE user = ? AND token_digest != ? RETURNING token_digest",
            user, digestOf(keptToken)))
        ended.run(digest);
}

}

/*
 * Takes a player's rating, or the report of another player, and keeps it as a row in a table. The
 * one call checks the range and the length, then inserts.
 */
#include "server/game/Feedback.h"

namespace ombrix::server {

namespace {

/// In place of stars, this marks the report of another player.
constexpr double REPORT = -1;
constexpr double MOST_STARS = 5;
constexpr std::size_t LONGEST_FEEDBACK = 16 << 10;

}

Feedback::Feedback(Core& core)
    : _core(core)
{
    core.db().migrate("feedback", { R"(
        CREATE TABLE feedback (
            user INTEGER NOT NULL REFERENCES users,
            stars INTEGER NOT NULL,
            text TEXT NOT NULL,
            sent_at REAL NOT NULL,
            UNIQUE (user, stars, text)
        );
    )" });
    core.router().api(Access::Private, "/user/feedback/rate", std::bind_front(&Feedback::rate, this));
}

Json Feedback::rate(const Call& call)
{
    const double stars = call.number("rate");
    require(stars >= REPORT && stars <= MOST_STARS);
    // The cast drops fractions, so 4.5 is kept as 4. Missing text becomes "", which the UNIQUE
    // rule can compare, so the same feedback sent twice keeps its first row and time.
    _core.db().run("INSERT OR IGNORE INTO feedback VALUES (?, ?, ?, ?)", call.caller(), static_cast<int>(stars),
        call.optionalText("feedback", LONGEST_FEEDBACK).value_or(""), _core.now());
    return success();
}

}

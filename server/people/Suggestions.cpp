/*
 * Picks up to three players for the caller to challenge and remembers those the caller has waved
 * away. `possibleOpponents` narrows all players down with the help of the `listingOpponents` hook,
 * and `suggestedTo` then removes dismissed and hidden ones. Both routes answer with the same list.
 */
#include "server/people/Suggestions.h"

namespace ombrix::server {

namespace {

constexpr std::size_t MOST_SUGGESTIONS = 3;

}

Suggestions::Suggestions(Core& core, Users& users, Contacts& contacts)
    : _core(core)
    , _users(users)
    , _contacts(contacts)
{
    core.db().migrate("suggestions", { R"(
        CREATE TABLE dismissed_suggestions (
            user INTEGER NOT NULL REFERENCES users,
            dismissed INTEGER NOT NULL REFERENCES users,
            PRIMARY KEY (user, dismissed)))" });
    core.router().api(Access::Private, "/contact/suggestion/list", std::bind_front(&Suggestions::list, this));
    core.router().api(
        Access::Private, "/contact/suggestion/{user}/delete", std::bind_front(&Suggestions::dismiss, this));
}

std::vector<UserId> Suggestions::possibleOpponents(UserId user) const
{
    std::set<UserId> excluded = { user };
    // Listeners add to the set that already holds the user, so it must be filled before the filter
    // runs.
    listingOpponents.run(excluded, user);
    auto players = _users.players();
    std::erase_if(
        players, [&](UserId player) { return excluded.contains(player) || _contacts.isBlocked(user, player); });
    // `erase_if` keeps the order of the rest, so the last seen still come first.
    return players;
}

std::vector<UserId> Suggestions::suggestedTo(UserId user) const
{
    std::vector<UserId> suggested;
    for (UserId player : possibleOpponents(user)) {
        const bool isDismissed
            = _core.db().exists("SELECT 1 FROM dismissed_suggestions WHERE user = ? AND dismissed = ?", user, player);
        if (!isDismissed && _users.appearsInSearch(player))
            suggested.push_back(player);
        // Stopping early spares the queries for the remaining players.
        if (suggested.size() == MOST_SUGGESTIONS)
            break;
    }
    return suggested;
}

Json Suggestions::list(const Call& call) const
{
    Json records = Json::object();
    for (UserId user : suggestedTo(call.caller()))
        records[user.text()] = _users.publicRecord(user);
    return { { "suggested", records } };
}

Json Suggestions::dismiss(const Call& call)
{
    // Dismissing somebody twice changes nothing. The fresh list returned below lets the next
    // candidate move up.
    _core.db().run("INSERT OR IGNORE INTO dismissed_suggestions VALUES (?, ?)", call.caller(),
        _users.named(call.pathText("user")));
    return list(call);
}

}

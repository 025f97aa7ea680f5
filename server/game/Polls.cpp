/*
 * Keeps each poll card as JSON under its id, and answers "/poll/get" for a whole list of ids.
 */
#include "server/game/Polls.h"

#include "server/game/Updates.h"

namespace ombrix::server {

Polls::Polls(Core& core)
    : _core(core)
{
    core.db().migrate("polls", { "CREATE TABLE polls (id TEXT PRIMARY KEY, card TEXT NOT NULL);" });
    core.router().api(Access::Private, "/poll/get", std::bind_front(&Polls::get, this));
}

void Polls::save(std::string_view id, const Json& card)
{
    // Saving under a known id replaces its card.
    _core.db().run("INSERT OR REPLACE INTO polls VALUES (?, ?)", id, card);
}

/// A flagged card shows as unavailable, which is the truth about one that we do not have.
Json Polls::get(const Call& call) const
{
    const Json ids = call.list("pollIds");
    // Each id costs a query, so the length is limited before the loop.
    require(ids.size() <= Call::LONGEST_LIST);
    Json cards = Json::object();
    for (const Json& id : ids) {
        // An id listed twice still yields one member.
        cards[toText(id)] = _core.db()
                                .find<Json>("SELECT card FROM polls WHERE id = ?", toText(id))
                                .value_or(Json { { "isFlagged", true } });
    }
    return updateOf("poll", std::move(cards));
}

}
